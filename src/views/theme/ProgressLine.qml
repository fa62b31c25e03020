import QtQuick
import Oryn.Theme

Item {
    id: root

    // From 0 to 1.
    property real value: 0
    property alias color: done.color

    implicitWidth: 160
    implicitHeight: 6

    Accessible.role: Accessible.ProgressBar

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.alpha("white", 0.1)
    }
    Rectangle {
        id: done
        width: root.width * Math.max(0, Math.min(1, root.value))
        height: root.height
        radius: height / 2
        color: Theme.accent
    }
}
