import QtQuick
import Oryn.Roblox.Settings
import Oryn.Theme

SettingsGroup {
    id: root

    required property RobloxSettingsModel model
    readonly property bool offersJoin: model.discordEnabled && model.showGame

    title: "Discord"

    SettingRow {
        visible: !root.model.discordEnabled
        symbol: "gamecontroller.fill"
        title: "Discord status is off"
        subtitle: "Turn it on in Oryn Settings (gear in the sidebar) to show Roblox options here."
    }
    SwitchRow {
        visible: root.model.discordEnabled
        symbol: "eye"
        title: "Show Roblox experience"
        subtitle: "Shows the main's experience icon, name and page button. Off: only \"Playing Roblox\", never "
                  + "which experience or server."
        on: root.model.showGame
        onSwitched: on => root.model.showGame = on
    }
    RowDivider { visible: root.offersJoin }
    SwitchRow {
        visible: root.offersJoin
        symbol: "person.badge.plus"
        title: "Show Join server button"
        subtitle: "Lets anyone who sees your profile join your public server. Never shown for private servers."
        on: root.model.showJoin
        onSwitched: on => root.model.showJoin = on
    }
}
