import QtQuick
import Oryn.Theme

// A game's icon, or a plain tile for a game that isn't in the library.
Rectangle {
    id: root

    // A GameInfo, or nothing.
    required property var game
    required property real size

    implicitWidth: size
    implicitHeight: size
    radius: size * 0.25
    color: game ? "transparent" : Theme.surfaceHi

    GameIcon {
        visible: !!root.game
        game: root.game ?? {name: "", accent: Theme.surfaceHi}
        size: root.size
        radius: root.radius
    }
}
