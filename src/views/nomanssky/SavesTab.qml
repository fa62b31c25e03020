pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.NoMansSky
import Oryn.Theme

ColumnLayout {
    id: root

    required property NoMansSkyModel page

    spacing: 10

    RowLayout {
        spacing: 8

        PageHeader {
            title: "Saves"
            subtitle: "Two files per slot: autosave and manual save. Steam Cloud syncs them."
        }
        DropDown {
            objectName: "profilePicker"
            Layout.preferredWidth: 220
            visible: root.page.profiles.length >= 2
            options: root.page.profiles
            selection: root.page.profile
            onSelected: folder => root.page.profile = folder
        }
        PillButton {
            text: "Show folder"
            onClicked: root.page.showSavesFolder()
        }
    }
    NoSavesCard {
        visible: root.page.saves.count === 0
        text: "No saves found in " + root.page.saveRoot + "."
    }
    Repeater {
        model: root.page.saves

        SaveCard {
            id: card

            required property var entry

            symbol: entry.symbol
            accent: root.page.game.accent
            title: entry.title
            detail: entry.detail

            PlainText {
                text: card.entry.modified
                size: 12
                color: Theme.faint
            }
            PillButton {
                text: "Back up"
                onClicked: root.page.backUp(card.entry.file)
            }
        }
    }
}
