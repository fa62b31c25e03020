import QtQuick
import Oryn.Theme

// A short text on a wash of its own colour.
Item {
    id: root

    property alias text: label.text
    property alias symbol: label.symbol
    property alias color: label.color
    property alias size: label.size
    property alias weight: label.weight
    property alias radius: wash.radius
    property real tint: 0.14
    property real horizontalPadding: 7
    property real verticalPadding: 2

    implicitWidth: label.implicitWidth + 2 * horizontalPadding
    implicitHeight: label.implicitHeight + 2 * verticalPadding

    Rectangle {
        id: wash
        anchors.fill: parent
        radius: height / 2
        color: Theme.alpha(root.color, root.tint)
    }
    IconLabel {
        id: label
        anchors.fill: parent
        centered: true
        spacing: 4
        size: 10
        weight: Font.Bold
        color: Theme.accent
    }
}
