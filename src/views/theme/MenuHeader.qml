import QtQuick
import Oryn.Theme

PlainText {
    property bool shown: true

    width: parent?.width ?? 0
    height: 24
    visible: shown
    leftPadding: 10
    rightPadding: 10
    size: 11
    weight: Font.DemiBold
    color: Theme.faint
}
