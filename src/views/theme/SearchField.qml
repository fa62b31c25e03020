import QtQuick
import Oryn.Theme

Field {
    id: root

    leftPadding: 33
    rightPadding: 30

    Icon {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        symbol: "magnifyingglass"
        color: Theme.faint
    }
    IconButton {
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        visible: root.length > 0
        focusPolicy: Qt.NoFocus
        side: 24
        size: 11
        symbol: "xmark.circle.fill"
        tip: "Clear"
        onClicked: {
            root.clear()
            root.textEdited()
        }
    }
}
