import QtQuick
import Oryn.Theme

// The mod's picture, or else a symbol on a tinted square.
Rectangle {
    id: root

    property url url
    property string symbol: "puzzlepiece.extension.fill"
    required property real size
    required property color accent

    implicitWidth: size
    implicitHeight: size
    radius: 8
    color: picture.visible ? "transparent" : Theme.alpha(accent, 0.14)

    Icon {
        anchors.centerIn: parent
        visible: !picture.visible
        symbol: root.symbol
        size: root.size * 0.45
        color: root.accent
    }
    RemoteImage {
        id: picture
        anchors.fill: parent
        visible: String(root.url) !== ""
        url: root.url
        radius: root.radius
    }
}
