pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Home
import Oryn.Theme

ColumnLayout {
    id: root

    required property RobloxViews views
    readonly property RobloxHomeModel model: views.home(root)
    readonly property HomeActions actions: views.homeActions(root)

    signal gameRequested(placeId: string)
    signal accountsRequested

    spacing: 30

    MainAccountCard {
        views: root.views
        onAccountsRequested: root.accountsRequested()
    }
    NowPlayingCard {
        visible: session.placeId !== undefined
        session: root.model.nowPlaying
        onGameRequested: placeId => root.gameRequested(placeId)
    }
    FriendsSection {
        visible: root.model.showsFriends
        model: root.model
        actions: root.actions
    }
    Shelf {
        visible: tiles.count > 0
        title: "Recent games"
        tiles: root.model.recent
        actions: root.actions
        onGameRequested: placeId => root.gameRequested(placeId)
    }
    RowLayout {
        visible: root.model.shelves.count === 0
        spacing: 10

        Spinner {}
        PlainText {
            Layout.fillWidth: true
            text: "Loading experiences…"
            color: Theme.muted
        }
    }
    Repeater {
        model: root.model.shelves

        // The row fills in the shelf's title and tiles.
        Shelf {
            actions: root.actions
            onGameRequested: placeId => root.gameRequested(placeId)
        }
    }
}
