pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Home
import Oryn.Theme

ColumnLayout {
    id: root

    required property RobloxHomeModel model
    required property HomeActions actions

    readonly property bool failed: model.friendsError !== ""
    readonly property bool empty: !failed && model.friends.count === 0

    spacing: 12

    RowLayout {
        spacing: 8

        SectionLabel { text: root.model.friendsTitle }
        PlainText {
            Layout.fillWidth: true
            text: "as " + root.model.friendsOwner
            size: 12
            color: Theme.faint
        }
        PillButton {
            objectName: "refreshFriends"
            enabled: !root.model.loadingFriends
            kind: PillButton.Ghost
            symbol: "arrow.clockwise"
            onClicked: root.model.refreshFriends()

            Accessible.name: "Refresh friends"
        }
    }
    PlainText {
        Layout.fillWidth: true
        visible: root.failed
        text: root.model.friendsError
        size: 12.5
        color: Theme.warning
        wrap: true
    }
    Spinner { visible: root.empty && root.model.loadingFriends }
    PlainText {
        visible: root.empty && !root.model.loadingFriends
        text: "No friends yet."
        color: Theme.faint
    }
    SideScroller {
        visible: !root.failed && !root.empty
        implicitHeight: 116
        model: root.model.friends

        delegate: FriendBubble {
            y: 2
            actions: root.actions
        }
    }
}
