pragma ComponentBehavior: Bound

import QtQuick
import Oryn.Roblox.Home
import Oryn.Theme

Pressable {
    id: root

    // A GameTileRow.
    required property var entry
    required property HomeActions actions
    property real size: 150
    property real lift: pointer.hovered ? 1 : 0

    component Stat: IconLabel {
        visible: text !== ""
        spacing: 4
        size: 11.5
        weight: Font.Medium
        color: Theme.muted
    }

    width: size
    text: entry.name
    tip: play.hovered ? "Play now" : entry.name
    radius: 12
    transform: Translate { y: -3 * root.lift }

    Behavior on lift { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }

    contentItem: Column {
        spacing: 7

        RemoteImage {
            width: root.size
            height: root.size
            url: root.entry.iconURL
            radius: 12

            Rectangle {
                anchors.fill: parent
                visible: opacity > 0
                opacity: root.lift
                radius: 12
                color: Theme.alpha("black", 0.35)

                IconButton {
                    id: play
                    objectName: "playNow"
                    anchors.centerIn: parent
                    symbol: "play.fill"
                    side: 46
                    size: 18
                    radius: 23
                    color: Theme.onAccent
                    fill: Theme.accent
                    onClicked: root.actions.play(root.entry.placeId)

                    Accessible.name: "Play now"
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: 12
                color: "transparent"
                border.color: Theme.stroke
            }
        }
        PlainText {
            width: root.size
            height: 32
            text: root.entry.name
            size: 13
            weight: Font.DemiBold
            wrap: true
            maximumLineCount: 2
            lineHeightMode: Text.FixedHeight
            lineHeight: 16
            verticalAlignment: Text.AlignTop
        }
        Row {
            height: 14
            spacing: 10

            Stat {
                width: root.size
                text: root.entry.note
            }
            Stat {
                symbol: "hand.thumbsup.fill"
                text: root.entry.rating
            }
            Stat {
                symbol: "person.fill"
                text: root.entry.playing
            }
        }
    }

    HoverHandler { id: pointer }
    RightClickMenu {
        menu: GameTileMenu {
            placeId: root.entry.placeId
            actions: root.actions
            onGameRequested: root.press()
        }
    }
}
