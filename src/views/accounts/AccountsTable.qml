pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Accounts
import Oryn.Theme

// As tall as its rows where there is room; otherwise they scroll below the column titles.
Card {
    id: root

    required property AccountsPageModel page
    required property AccountDialogs dialogs

    readonly property int rowHeight: 54

    padding: 6

    AccountColumns {
        id: widths
        showGame: root.page.gameId === ""
        tableWidth: root.width
    }
    // Once all the rows that move have found their places.
    Timer {
        id: restacking
        interval: 0
        onTriggered: TabOrder.followLayout(list.contentItem)
    }
    ListHeader {
        Layout.fillHeight: false
        Layout.margins: 10
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        columns: widths
    }
    ScrollList {
        id: list
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: root.page.rows.count * (root.rowHeight + spacing) - spacing
        spacing: 1
        showsScrollBar: false
        model: root.page.rows

        delegate: AccountListRow {
            id: row

            required property var entry
            required property int index

            width: list.width
            height: root.rowHeight
            account: entry
            game: root.page.sidebar.games.info(entry.gameId)
            columns: widths
            dialogs: root.dialogs
            canReorder: root.page.canReorder
            onYChanged: restacking.restart()
            Component.onCompleted: restacking.restart()
            onSignInAgain: root.page.actions.signIn(entry.gameId)
            onOpenGame: root.page.showGame(entry.gameId)

            RowDivider {
                x: 10
                y: -1
                width: row.width - 20
                visible: row.index > 0
            }
        }
    }
}
