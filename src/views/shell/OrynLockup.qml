import QtQuick
import Oryn.Shell
import Oryn.Theme

Row {
    spacing: 10

    OrynMark {
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 1
        height: 26
        color: Theme.alpha(Theme.text, 0.2)
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter

        PlainText {
            text: "Oryn"
            size: 14.5
            weight: Font.Bold
        }
        PlainText {
            text: "Launcher"
            size: 10.5
            weight: Font.Medium
            color: Theme.muted
        }
    }
}
