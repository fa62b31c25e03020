pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Accounts
import Oryn.Theme

// One game's accounts, for a column of that game's page.
ColumnLayout {
    id: root

    required property AccountsViews views
    required property string gameId
    // With one, the rows can be ticked.
    property AccountSelection selection

    readonly property AccountsListModel model: views.list(root, gameId, selection)

    spacing: 10

    RowLayout {
        spacing: 8

        SectionLabel {
            Layout.fillWidth: true
            text: root.model.caption
        }
        PillButton {
            visible: root.selection !== null && root.model.count > 0
            text: root.model.allSelected ? "Select none" : "Select all"
            onClicked: root.model.toggleAll()
        }
        PillButton {
            enabled: root.model.count > 0
            symbol: "arrow.clockwise"
            tip: "Check all sessions"
            onClicked: root.model.checkAll()
        }
        PillButton {
            enabled: root.model.canAdd
            kind: PillButton.Primary
            accent: root.model.accent
            symbol: "plus"
            text: "Add account"
            onClicked: root.model.actions.signIn(root.gameId)
        }
    }
    RowLayout {
        visible: root.model.showsSearch
        spacing: 8

        Field {
            Layout.fillWidth: true
            placeholderText: "Search accounts"
            text: root.model.search
            onTextEdited: root.model.search = text
        }
        AccountSortChips {
            actions: root.model.actions
            accent: root.model.accent
        }
    }
    Card {
        padding: 10

        Repeater {
            model: root.model.rows

            ColumnLayout {
                id: row

                required property var entry
                required property int index

                spacing: 0

                RowDivider { visible: row.index > 0 }
                AccountRow {
                    Layout.fillWidth: true
                    account: row.entry
                    dialogs: accountDialogs
                    accent: root.model.accent
                    selectable: root.selection !== null
                    canReorder: root.model.canReorder
                    onClicked: root.model.toggle(row.entry.accountId)
                }
            }
        }
        EmptyState {
            Layout.topMargin: 24
            Layout.bottomMargin: 24
            visible: root.model.rows.count === 0
            spacing: 8
            symbol: "person.crop.circle.badge.plus"
            symbolSize: 28
            message: root.model.emptyText
            messageColor: Theme.faint
        }
    }
    Alert {
        message: root.model.checkFailure
        onDismissed: root.model.checkFailure = ""
    }
    AccountDialogs {
        id: accountDialogs
        actions: root.model.actions
    }
}
