import QtQuick
import QtQuick.Layouts
import Oryn.Accounts
import Oryn.Roblox.Accounts
import Oryn.Roblox.Home
import Oryn.Theme

ColumnLayout {
    id: root

    required property RobloxAccountsViews views
    readonly property ChosenAccounts chosen: views.chosen(root)
    readonly property JoinModel join: views.join(chosen)
    readonly property SavedServersModel servers: views.servers(root)

    spacing: 22

    PageHeader {
        title: "Accounts"
        subtitle: "Run several Roblox accounts at once. Each one opens in its own Roblox window."
    }
    ColumnLayout {
        spacing: 12

        SectionLabel { text: "Main & swarm" }
        MainAccountCard {
            views: root.views.home
            altIds: root.chosen.altIds
            onAccountsRequested: list.model.actions.signIn(list.gameId)
        }
        PlainText {
            Layout.fillWidth: true
            text: "Set a main from an account's ⋯ menu. Swarm sends the selected alts (or all alts) into the main's server."
            size: 11.5
            color: Theme.faint
            wrap: true
        }
    }
    ColumnLayout {
        spacing: 12

        SectionLabel { text: "Join" }
        JoinCard { join: root.join }
    }
    SwarmGroupsSection {
        groups: root.views.groups(root.chosen)
        servers: root.servers.rows
    }
    SavedServersSection {
        servers: root.servers
        onUsed: link => root.join.field.text = link
    }
    AccountsListView {
        id: list
        views: root.views.accounts
        gameId: "roblox"
        selection: root.chosen.selection
    }
}
