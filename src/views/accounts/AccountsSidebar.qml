pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Accounts
import Oryn.Theme

Rectangle {
    id: root

    required property AccountsPageModel page
    readonly property AccountsSidebarModel model: page.sidebar

    component SectionTitle: CapsLabel {
        leftPadding: 10
        bottomPadding: 4
        size: 10.5
        tracking: 0.8
    }

    implicitWidth: 230
    color: Theme.alpha(Theme.chrome, 0.35)

    ScrollPage {
        anchors.fill: parent
        padding: 14
        spacing: 4
        showsScrollBar: false

        SectionTitle { text: "ACCOUNTS" }
        FilterItem {
            text: "All accounts"
            symbol: "person.2.fill"
            count: root.model.accountCount
            selected: root.page.showsAll
            onClicked: root.page.showAll()
        }
        FilterItem {
            text: "Main accounts"
            symbol: "star.fill"
            count: root.model.mainCount
            selected: root.page.showsMains
            onClicked: root.page.showMains()
        }
        FilterItem {
            visible: count > 0
            text: "Needs sign-in"
            symbol: "exclamationmark.triangle.fill"
            symbolColor: Theme.danger
            count: root.model.expiredCount
            warn: true
            selected: root.page.showsNeedsSignIn
            onClicked: root.page.showNeedsSignIn()
        }
        SectionTitle {
            Layout.topMargin: 12
            text: "GAMES"
        }
        SearchField {
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            topPadding: 7
            bottomPadding: 7
            size: 12
            placeholderText: "Find a game"
            text: root.model.gameSearch
            onTextEdited: root.model.gameSearch = text
        }
        ColumnLayout {
            spacing: 2

            Repeater {
                model: root.model.games.rows

                FilterItem {
                    required property var entry

                    objectName: "filter-" + entry.gameId
                    text: entry.gameName
                    game: root.model.games.info(entry.gameId)
                    count: entry.accountCount
                    warn: entry.hasExpired
                    selected: root.page.gameId === entry.gameId
                    onClicked: root.page.showGame(entry.gameId)
                }
            }
            LinkButton {
                Layout.leftMargin: 10
                Layout.topMargin: 6
                visible: text !== ""
                text: root.model.footer
                size: 11.5
                weight: Font.Medium
                color: Theme.faint
                onClicked: root.model.toggleEmptyGames()
            }
            PlainText {
                visible: root.model.gameSearch !== "" && root.model.games.rows.count === 0
                padding: 10
                text: "No game matches."
                size: 12
                color: Theme.faint
            }
        }
    }
}
