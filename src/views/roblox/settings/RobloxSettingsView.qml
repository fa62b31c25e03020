import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Settings
import Oryn.Theme

ColumnLayout {
    id: root

    required property RobloxSettingsViews views
    readonly property RobloxSettingsModel model: views.settings(root)
    readonly property AntiAFKModel antiAFK: views.antiAFK(root)

    spacing: 22

    PageHeader {
        title: "Settings"
        subtitle: "How Oryn starts and tracks Roblox."
    }
    LaunchingCard { model: root.model }
    DiscordCard { model: root.model }
    AntiAFKCard { model: root.antiAFK }
    AltPerformanceCard {
        model: root.model
        antiAFK: root.antiAFK
    }
    SettingsGroup {
        title: "Login protection"

        SettingRow {
            symbol: "lock.shield.fill"
            title: root.model.appLoginTitle
            subtitle: root.model.appLoginIsAlt
                      ? "That's one of your alts. Switch back to your main once in the Roblox app; "
                        + "alt launches won't change it again."
                      : "Account launches keep this login: Oryn restores it if an alt window overwrites it, "
                        + "so you never have to sign in and out."

            StatusPill {
                visible: root.model.protecting
                text: "Protecting"
                color: Theme.success
            }
        }
    }
    SettingsGroup {
        title: "Activity"

        SwitchRow {
            symbol: "globe"
            title: "Show server location"
            subtitle: "Looks up the Roblox server's IP address with ipinfo.io."
            on: root.model.lookupRegion
            onSwitched: on => root.model.lookupRegion = on
        }
    }
    SettingsGroup {
        title: "System"

        SettingRow {
            symbol: "lock.shield"
            title: root.model.appManagementTitle
            subtitle: root.model.appManagementHelp

            PillButton {
                visible: root.model.hasSettingsPanes
                text: "Open Settings"
                onClicked: root.model.openAppManagement()
            }
        }
        RowDivider {}
        SettingRow {
            symbol: "folder"
            title: "Roblox logs"

            PillButton {
                text: "Open"
                onClicked: root.model.openLogs()
            }
        }
    }
}
