import QtQuick
import Oryn.Theme

RailButton {
    id: root

    required property var game
    required property bool running

    tip: game.name

    GameIcon {
        anchors.centerIn: parent
        game: root.game
        radius: 9
    }
    Rectangle {
        anchors.fill: parent
        visible: root.selected
        radius: root.radius
        color: "transparent"
        border.color: Theme.alpha(Theme.accent, 0.5)
    }
    Dot {
        objectName: "running-" + root.game.gameId
        x: parent.width - width + 2
        y: parent.height - height + 2
        visible: root.running
        size: 10
        border.width: 2
        border.color: Theme.chrome
    }
}
