import QtQuick
import Oryn.Theme

// Shows `on` and asks for a change through `switched`; the value stays with its owner. `text` is what a screen reader
// calls it.
Pressable {
    id: root

    property bool on: false
    property color accent: Theme.accent

    signal switched(bool on)

    implicitWidth: 40
    implicitHeight: 22
    radius: 11
    opacity: enabled ? 1 : 0.45
    onClicked: switched(!on)

    Accessible.role: Accessible.CheckBox
    Accessible.checked: on

    background: Rectangle {
        radius: root.radius
        color: root.on ? root.accent : Theme.surfaceHi

        Behavior on color { ColorAnimation { duration: 180 } }

        Dot {
            x: root.on ? 22 : 4
            y: 4
            size: 14
            color: root.on ? Theme.onAccent : Theme.muted

            Behavior on x { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
            Behavior on color { ColorAnimation { duration: 180 } }
        }
    }
}
