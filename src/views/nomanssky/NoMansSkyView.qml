pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.NoMansSky
import Oryn.Theme

ScrollPage {
    id: root

    required property NoMansSkyViews views
    readonly property NoMansSkyModel model: views.page(root)

    maximumWidth: Theme.pageWidth
    showsScrollBar: false

    GamePageHeader {
        game: root.model.game
        running: root.model.running
        facts: [
            {text: root.model.slotCount + " save slots", symbol: "externaldrive.fill"},
            {text: root.model.backups.count + " backups", symbol: "clock.arrow.circlepath"},
            {text: "Steam", symbol: "gamecontroller.fill"}
        ]

        PillButton {
            visible: root.model.running
            kind: PillButton.Danger
            text: "Quit"
            onClicked: root.model.quit()
        }
        LaunchButton {
            enabled: !root.model.running
            isDefault: true
            accent: root.model.game.accent
            symbol: root.model.installed ? "play.fill" : "arrow.down.circle.fill"
            text: root.model.installed ? "Play" : "Get on Steam"
            onClicked: root.model.play()
        }
    }
    NavTabs {
        tabs: [
            {value: "Saves", label: "Saves", symbol: "externaldrive.fill"},
            {value: "Backups", label: "Backups", symbol: "clock.arrow.circlepath"}
        ]
        selection: root.model.tab
        onSelected: tab => root.model.tab = tab
    }
    Lazy {
        Layout.fillWidth: true
        active: root.model.tab === "Saves"

        SavesTab { page: root.model }
    }
    Lazy {
        Layout.fillWidth: true
        active: root.model.tab === "Backups"

        BackupsTab { page: root.model }
    }
    Alert {
        message: root.model.message
        onDismissed: root.model.message = ""
    }
}
