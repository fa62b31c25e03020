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
            title: "Backups"
            subtitle: "Oryn keeps the newest 40. Restoring backs up the current save first."
        }
        PillButton {
            text: "Show folder"
            onClicked: root.page.showBackupsFolder()
        }
    }
    NoSavesCard {
        visible: root.page.backups.count === 0
        text: "No backups yet. Use Back up on a save."
    }
    Repeater {
        model: root.page.backups

        SaveCard {
            id: card

            required property var entry

            symbol: "archivebox.fill"
            accent: root.page.game.accent
            title: entry.title
            detail: entry.detail

            PillButton {
                enabled: !root.page.running
                text: "Restore"
                onClicked: root.page.restore(card.entry.dir)
            }
        }
    }
}
