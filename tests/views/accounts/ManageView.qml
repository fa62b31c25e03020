import QtQuick
import Oryn.Theme

PillButton {
    required property QtObject views
    required property string accountId

    signal closeRequested

    text: "Done with " + accountId
    onClicked: closeRequested()
}
