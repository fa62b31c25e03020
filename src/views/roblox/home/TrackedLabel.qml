import QtQuick
import Oryn.Theme

// A symbol before a word in heavy, widely set capitals.
Row {
    id: root

    property alias symbol: icon.symbol
    property alias text: label.text
    property real size
    property real tracking
    property color color

    spacing: size / 2

    Icon {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        size: root.size
        color: root.color
    }
    PlainText {
        id: label
        font: {
            const font = Theme.font(root.size, Font.ExtraBold, false)
            font.letterSpacing = root.tracking
            return font
        }
        color: root.color
    }
}
