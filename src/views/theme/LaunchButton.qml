import QtQuick
import Oryn.Theme

Pressable {
    id: root

    property color accent: Theme.accent
    property string symbol
    property real glow: hovered && enabled ? 1 : 0

    horizontalPadding: 22
    radius: 12
    scale: Theme.scale(down ? 0.97 : 1)
    opacity: enabled ? 1 : 0.6

    Behavior on glow { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }

    contentItem: IconLabel {
        centered: true
        symbol: root.symbol
        text: root.text
        spacing: 8
        size: 15
        weight: Font.Bold
        color: Theme.onAccent
    }
    background: Rectangle {
        implicitHeight: 42
        radius: root.radius
        color: Theme.brighter(root.accent, 0.06 * root.glow)

        Shadow {
            visible: opacity > 0
            opacity: root.glow
            radius: root.radius
            color: Theme.alpha(root.accent, 0.35)
        }
    }
}
