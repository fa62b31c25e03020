import QtQuick
import QtQuick.Layouts
import Oryn.Theme

// Why a card has no servers to show.
PlainText {
    Layout.fillWidth: true
    Layout.margins: 10
    visible: text !== ""
    size: 12.5
    color: Theme.warning
    wrap: true
}
