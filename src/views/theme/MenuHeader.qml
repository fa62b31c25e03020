import QtQuick
import Oryn.Theme

PlainText {
    property bool shown: true

    height: shown ? 24 : 0
    visible: shown
    leftPadding: 10
    rightPadding: 10
    size: 11
    weight: Font.DemiBold
    color: Theme.faint
}
