import QtQuick
import Oryn.Theme

// The whole card is one button; the bar at its foot only says what a click does.
Pressable {
    id: root

    required property var game
    required property bool installed
    required property bool running
    required property var stats
    property real lift: hovered ? 1 : 0

    objectName: "card-" + game.gameId
    text: (installed ? "Open " : "Get ") + game.name
    padding: 16
    radius: 14
    scale: Theme.scale(1 + 0.01 * lift)

    Behavior on lift { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }

    background: GradientFill {
        colors: [Theme.alpha(root.game.accent, 0.55), Theme.surface]
        radius: root.radius

        Picture {
            anchors.fill: parent
            visible: loaded
            image: root.game.icon
            blur: 18
            radius: root.radius
            opacity: 0.35
        }
        Rectangle {
            anchors.fill: parent
            radius: root.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.alpha("black", 0.35) }
                GradientStop { position: 1; color: Theme.alpha("#14161F", 0.92) }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: root.radius
            color: "transparent"
            border.color: root.hovered ? Theme.alpha(root.game.accent, 0.5) : Theme.stroke

            Behavior on border.color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
        }
    }
    contentItem: Item {
        GameIcon {
            id: gameIcon
            game: root.game
            size: 30
            radius: 8
        }
        PlainText {
            x: gameIcon.width + 10
            width: pill.x - x - 6
            height: gameIcon.height
            text: root.game.name
            size: 17
            weight: Font.Bold
            color: "white"
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
        }
        GameStatusPill {
            id: pill
            anchors.right: parent.right
            y: 2
            installed: root.installed
            running: root.running
        }
        StatsGrid {
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -2
            width: parent.width
            stats: root.stats
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 34
            radius: 9
            color: Theme.alpha("white", 0.08 + 0.06 * root.lift)
            border.color: Qt.tint(color, Theme.alpha("white", 0.14))

            PlainText {
                anchors.centerIn: parent
                text: root.text
                weight: Font.DemiBold
                color: Theme.alpha("white", 0.9)
            }
        }
    }
}
