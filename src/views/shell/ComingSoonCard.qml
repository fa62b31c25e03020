import QtQuick
import Oryn.Theme

DashedBorder {
    Column {
        anchors.centerIn: parent
        spacing: 8

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: "plus.square.dashed"
            size: 26
            color: Theme.faint
        }
        PlainText {
            text: "More games soon"
            weight: Font.DemiBold
            color: Theme.muted
        }
    }
}
