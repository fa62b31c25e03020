import QtQuick
import QtQuick.Layouts
import Oryn.Shell
import Oryn.Theme

ScrollPage {
    id: root

    required property ShellViews views
    readonly property OrynSettingsModel model: views.settings(root)

    function askWhereToExport() {
        savePanel.source = ""
        savePanel.setSource(views.isMac ? "NativeSavePanel.qml" : "SavePanel.qml", {suggestion: model.suggestedExportFile()})
    }

    padding: 28
    topPadding: 24
    maximumWidth: 980
    showsScrollBar: false

    PageHeader {
        title: "Settings"
        subtitle: "Oryn-wide options. Each game's own options are in its Settings tab."
    }
    SettingsGroup {
        title: "Discord"

        SettingRow {
            symbol: "gamecontroller.fill"
            title: "Discord status"
            subtitle: "Shows the game you're playing on your Discord profile. Off: nothing is sent to Discord. Alts never show. Needs the Discord desktop app."

            StatusPill {
                objectName: "discordStatus"
                Layout.maximumWidth: 320
                visible: root.model.discordEnabled
                text: root.model.discordStatus
                color: root.model.discordConnected ? Theme.success : Theme.faint
            }
            TovToggle {
                text: "Discord status"
                on: root.model.discordEnabled
                onSwitched: on => root.model.discordEnabled = on
            }
        }
    }
    SettingsGroup {
        title: "Data"

        SettingRow {
            symbol: "folder"
            title: "Launcher data"
            subtitle: "Accounts list, game data, mods and settings files."

            PillButton {
                text: "Open"
                onClicked: root.model.openDataFolder()
            }
        }
        RowDivider {}
        SettingRow {
            symbol: "doc.text.magnifyingglass"
            title: "Diagnostics"
            subtitle: "Saves this session's Oryn log to a text file for bug reports. No cookies or passwords are logged."

            PillButton {
                text: root.model.exporting ? "Exporting…" : "Export…"
                enabled: !root.model.exporting
                onClicked: root.askWhereToExport()
            }
        }
    }
    SettingsGroup {
        title: "About"

        SettingRow {
            symbol: "info.circle"
            title: "Oryn " + root.model.version
            subtitle: root.model.system
        }
    }

    Loader {
        id: savePanel
        visible: false
    }
    Connections {
        target: savePanel.item

        function onChosen(file) { root.model.exportDiagnostics(file) }
    }
    Alert {
        message: root.model.exportError
        onDismissed: root.model.exportError = ""
    }
}
