import QtQuick
import Oryn.Theme

// A symbol followed by a text; either may be empty.
Item {
    id: root

    property alias symbol: icon.symbol
    property alias text: label.text
    property alias size: label.size
    property alias weight: label.weight
    property alias color: label.color
    property color symbolColor: color
    property real spacing: 6
    property bool centered: false

    readonly property real lead: symbol === "" ? 0 : icon.implicitWidth + (text === "" ? 0 : spacing)

    implicitWidth: lead + Math.ceil(label.implicitWidth)
    implicitHeight: Math.ceil(label.implicitHeight)

    Icon {
        id: icon
        x: root.centered ? Math.max(0, Math.round((root.width - root.implicitWidth) / 2)) : 0
        anchors.verticalCenter: parent.verticalCenter
        visible: symbol !== ""
        size: root.size
        color: root.symbolColor
    }
    PlainText {
        id: label
        x: icon.x + root.lead
        width: root.width - x
        height: root.height
    }
}
