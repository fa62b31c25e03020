import QtQuick
import Oryn.Theme

// A coloured text that is clicked.
Pressable {
    id: root

    property string symbol
    property real size: 12
    property int weight: Font.DemiBold
    property color color: Theme.accent

    radius: 4
    opacity: enabled ? 1 : 0.45

    contentItem: IconLabel {
        symbol: root.symbol
        text: root.text
        size: root.size
        weight: root.weight
        color: Theme.brighter(root.color, root.hovered && root.enabled ? 0.15 : 0)
    }
}
