import QtQuick
import Oryn.Theme

// Shows `on` and asks for a change through `switched`; the value stays with its owner.
Pressable {
    id: root

    property bool on: false
    property color accent: Theme.accent

    signal switched(bool on)

    leftPadding: 23
    radius: 4
    opacity: enabled ? 1 : 0.45
    onClicked: switched(!on)

    Accessible.role: Accessible.CheckBox
    Accessible.checked: on

    contentItem: PlainText { text: root.text }
    indicator: Rectangle {
        y: Math.round((root.height - height) / 2)
        width: 16
        height: 16
        radius: 4
        color: root.on ? root.accent : Theme.surfaceHi
        border.color: root.on ? root.accent : Theme.alpha(Theme.faint, 0.6)

        Icon {
            anchors.fill: parent
            visible: root.on
            symbol: "checkmark"
            size: 10
            bold: true
            color: Theme.onAccent
        }
    }
}
