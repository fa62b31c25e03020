pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Accounts
import Oryn.Theme

RowLayout {
    id: root

    required property AccountsViews views
    readonly property AccountsPageModel model: views.page(root)

    component AddButton: PillButton {
        required property AccountsPageModel page

        kind: PillButton.Primary
        accent: page.accent
        symbol: "plus"
        text: "Add account"
        onClicked: page.addAccount()
    }

    spacing: 0

    AccountsSidebar {
        id: sidebar
        Layout.fillHeight: true
        page: root.model
    }
    Rectangle {
        Layout.fillHeight: true
        implicitWidth: 1
        color: Theme.stroke
    }
    ColumnLayout {
        // As wide as the column of the other pages at most, in the middle of what the sidebar leaves.
        readonly property real sideMargin: Math.max(24, (root.width - sidebar.width - 1 - Theme.pageWidth) / 2 + 24)

        Layout.margins: 24
        Layout.topMargin: 22
        Layout.leftMargin: Math.floor(sideMargin)
        Layout.rightMargin: Math.ceil(sideMargin)
        spacing: 14

        RowLayout {
            spacing: 10

            AccountGameIcon {
                visible: root.model.gameId !== ""
                game: root.model.sidebar.games.info(root.model.gameId)
                size: 34
            }
            ColumnLayout {
                spacing: 3

                PlainText {
                    Layout.fillWidth: true
                    text: root.model.title
                    size: 22
                    weight: Font.Bold
                }
                PlainText {
                    Layout.fillWidth: true
                    text: root.model.subtitle
                    size: 12.5
                    color: Theme.muted
                    wrap: true
                    maximumLineCount: 2
                }
            }
            PillButton {
                enabled: !root.model.checking && root.model.rows.count > 0
                symbol: "arrow.clockwise"
                text: "Check sessions"
                tip: "Re-check every account in this view"
                busy: root.model.checking
                onClicked: root.model.checkSessions()
            }
            AddButton { page: root.model }
        }
        RowLayout {
            spacing: 10

            SearchField {
                Layout.fillWidth: true
                placeholderText: root.model.gameId === "" ? "Search all accounts" : "Search accounts"
                text: root.model.search
                onTextEdited: root.model.search = text
            }
            AccountSortChips { actions: root.model.actions }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            AccountsTable {
                width: parent.width
                height: Math.min(implicitHeight, parent.height)
                visible: root.model.rows.count > 0
                page: root.model
                dialogs: accountDialogs
            }
            Card {
                width: parent.width
                visible: root.model.rows.count === 0
                padding: 18

                EmptyState {
                    Layout.topMargin: 48
                    Layout.bottomMargin: 48
                    symbol: root.model.search === "" ? "person.crop.circle.badge.plus" : "magnifyingglass"
                    message: root.model.emptyText

                    AddButton {
                        objectName: "addFirstAccount"
                        Layout.alignment: Qt.AlignHCenter
                        visible: root.model.search === "" && root.model.gameId !== ""
                        page: root.model
                    }
                }
            }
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
    Sheet {
        id: picker

        GamePicker {
            views: root.views
            onCancelled: picker.close()
            onPicked: gameId => {
                picker.close()
                root.model.pick(gameId)
            }
        }
    }
    Connections {
        target: root.model
        function onGameWanted() { picker.open() }
    }
}
