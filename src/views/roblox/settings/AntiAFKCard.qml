import QtQuick
import Oryn.Roblox.Settings
import Oryn.Theme

SettingsGroup {
    id: root

    required property AntiAFKModel model

    title: "Anti-AFK"

    SettingRow {
        symbol: "figure.walk.motion"
        title: "Anti-AFK"
        subtitle: "Stops Roblox's 20-minute idle kick for every window, main and alts. Each idle window is raised "
                  + "for a split second, gets a keypress, then your app comes back. Waits for you to pause typing."

        StatusPill {
            visible: root.model.enabled && !root.model.trusted
            text: "Not running"
            color: Theme.warning
        }
        TovToggle {
            text: "Anti-AFK"
            accent: Theme.robloxAccent
            on: root.model.enabled
            onSwitched: on => root.model.enabled = on
        }
    }
    RowDivider { visible: root.model.enabled }
    ChipsRow {
        visible: root.model.enabled
        symbol: "timer"
        title: "Nudge every"
        subtitle: "Per window, only when it hasn't had input."
        options: [{value: 6, label: "6 min"}, {value: 8, label: "8 min"}, {value: 10, label: "10 min"}]
        selection: root.model.interval
        onSelected: value => root.model.interval = value
    }
    RowDivider { visible: root.model.enabled }
    ChipsRow {
        visible: root.model.enabled
        symbol: "keyboard"
        title: "Key"
        subtitle: "Camera wiggle taps → then ←. Jump taps Space."
        options: root.model.nudges
        selection: root.model.nudge
        onSelected: value => root.model.nudge = value
    }
    RowDivider { visible: root.model.enabled }
    SwitchRow {
        visible: root.model.enabled
        symbol: "arrow.uturn.backward.circle"
        title: "Auto-rejoin"
        subtitle: root.model.rejoinHelp
        on: root.model.autoRejoin
        onSwitched: on => root.model.autoRejoin = on
    }
    RowDivider { visible: root.model.enabled }
    SettingRow {
        visible: root.model.enabled
        symbol: "hand.raised.fill"
        title: root.model.trustTitle
        subtitle: root.model.afkStatus

        StatusPill {
            visible: root.model.trusted
            text: root.model.watching
            color: Theme.success
        }
        AllowButton { model: root.model }
    }
}
