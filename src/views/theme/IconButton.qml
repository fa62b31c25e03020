import QtQuick
import Oryn.Theme

// A symbol alone; `tip` is also what a screen reader calls it.
Pressable {
    id: root

    property string symbol
    property real side: 28
    property real size: 13
    property bool bold: false
    property color color: hovered && enabled ? Theme.text : Theme.muted
    property color fill: hovered && enabled ? Theme.stroke : "transparent"

    implicitWidth: side
    implicitHeight: side
    radius: 8
    opacity: enabled ? 1 : 0.45

    contentItem: Icon {
        symbol: root.symbol
        size: root.size
        bold: root.bold
        color: root.color
    }
    background: Rectangle {
        radius: root.radius
        color: root.fill
    }
}
