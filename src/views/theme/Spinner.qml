pragma ComponentBehavior: Bound

import QtQuick
import Oryn.Theme

Item {
    id: root

    property real size: 16
    property color color: Theme.muted
    property int step: 0

    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.Indicator
    Accessible.name: "Busy"

    // Ten steps a second, where a smooth turn would redraw the window sixty times.
    Timer {
        interval: 100
        repeat: true
        running: root.visible
        onTriggered: root.step = (root.step + 1) % 8
    }
    Repeater {
        model: 8

        Rectangle {
            id: spoke

            required property int index

            x: (root.width - width) / 2
            y: (root.height - root.size) / 2
            width: root.size / 8
            height: root.size * 0.3
            radius: width / 2
            antialiasing: true
            color: root.color
            opacity: 1 - (root.step - index + 8) % 8 / 9
            transform: Rotation {
                origin.x: spoke.width / 2
                origin.y: root.size / 2
                angle: spoke.index * 45
            }
        }
    }
}
