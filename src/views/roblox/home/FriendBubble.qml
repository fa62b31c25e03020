pragma ComponentBehavior: Bound

import QtQuick
import Oryn.Roblox.Home
import Oryn.Theme

Pressable {
    id: root

    // A FriendBubbleRow.
    required property var entry
    required property HomeActions actions

    width: 84
    text: entry.name
    tip: entry.tip
    onClicked: actions.join(entry.userId)

    contentItem: Column {
        spacing: 6

        RingedAvatar {
            anchors.horizontalCenter: parent.horizontalCenter
            url: root.entry.avatarURL
            size: 72
            color: Theme.surface
            ringColor: root.entry.ringColor
            ringWidth: root.entry.offline ? 1 : 2.5
            opacity: root.entry.offline ? 0.55 : 1
            scale: Theme.scale(root.hovered && root.entry.joinable ? 1.05 : 1)

            Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }

            Dot {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: !root.entry.offline
                size: 16
                color: root.entry.ringColor
                border.color: Theme.bg
                border.width: 3
            }
        }
        PlainText {
            width: root.width
            text: root.entry.name
            size: 12
            weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
        }
        PlainText {
            width: root.width
            visible: text !== ""
            text: root.entry.location
            size: 10.5
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
    }

    RightClickMenu {
        menu: AppMenu {
            MenuEntry {
                shown: root.entry.joinable
                text: "Join"
                onTriggered: root.press()
            }
            MenuEntry {
                text: "View profile"
                onTriggered: root.actions.openProfile(root.entry.userId)
            }
        }
    }
}
