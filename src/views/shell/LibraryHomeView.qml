pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Shell
import Oryn.Theme

ScrollPage {
    id: root

    required property ShellViews views
    readonly property LibraryModel model: views.library(root)
    readonly property int columns: 3
    readonly property int cardWidth: (Math.min(width, maximumWidth) - 2 * padding - (columns - 1) * grid.spacing) / columns
    readonly property int cardHeight: 196

    maximumWidth: Theme.pageWidth
    spacing: 18

    Column {
        spacing: 4

        PlainText {
            text: "Games"
            size: 22
            weight: Font.Bold
        }
        PlainText {
            text: "Pick a game to manage it."
            size: 12.5
            color: Theme.muted
        }
    }
    Grid {
        id: grid
        Layout.fillWidth: true
        columns: root.columns
        spacing: 16

        Repeater {
            model: root.model.cards

            GameCard {
                width: root.cardWidth
                height: root.cardHeight
                onClicked: root.views.window.selection = game.gameId
            }
        }
        ComingSoonCard {
            width: root.cardWidth
            height: root.cardHeight
        }
    }
}
