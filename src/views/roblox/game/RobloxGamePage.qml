pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Game
import Oryn.Theme

// One experience: what it is, the ways into it, and its servers.
ColumnLayout {
    id: root

    required property RobloxGameViews views
    required property string placeId

    readonly property GameDetailsModel details: views.details(root, placeId)
    readonly property GameLaunchModel launch: views.launch(root, placeId)

    signal backRequested

    spacing: 22

    PillButton {
        kind: PillButton.Ghost
        symbol: "chevron.left"
        text: "Back"
        onClicked: root.backRequested()
    }
    RowLayout {
        visible: root.details.loading
        spacing: 10

        Spinner {}
        PlainText {
            Layout.fillWidth: true
            text: "Loading game…"
            color: Theme.muted
        }
    }
    PlainText {
        Layout.fillWidth: true
        visible: !root.details.loading && !root.details.loaded
        text: "Couldn't load this game."
        color: Theme.warning
    }
    Lazy {
        Layout.fillWidth: true
        active: root.details.loaded

        ColumnLayout {
            spacing: 22

            GameHero {
                details: root.details
                launch: root.launch
            }
            GameStats { stats: root.details.summary.stats }
            GameAbout {
                visible: description !== ""
                description: root.details.summary.description
                expandable: root.details.summary.longDescription
            }
            SavedServerList { launch: root.launch }
            FriendServerList {
                model: root.views.privateServers(this, root.placeId, root.details.summary.universeId)
            }
            ServerList {
                model: root.views.publicServers(this, root.placeId)
                launch: root.launch
            }
        }
    }
}
