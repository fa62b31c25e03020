import QtQuick
import Oryn.Theme

// The installed application's icon, or else a tile with the game's initial.
Item {
    id: root

    // A GameInfo.
    required property var game
    property real size: 34
    property real radius: size * 0.22

    implicitWidth: size
    implicitHeight: size

    Picture {
        id: picture
        anchors.fill: parent
        visible: loaded
        image: root.game.icon
        radius: root.radius
    }
    GradientFill {
        anchors.fill: parent
        visible: !picture.loaded
        colors: [Qt.lighter(root.game.accent, 1.15), Qt.darker(root.game.accent, 1.15)]
        to: Qt.point(0, 1)
        radius: root.radius

        PlainText {
            anchors.centerIn: parent
            text: root.game.name.charAt(0)
            size: root.size / 2
            weight: Font.Bold
            color: "white"
        }
    }
}
