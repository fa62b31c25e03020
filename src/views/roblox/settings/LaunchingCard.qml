import QtQuick
import Oryn.Roblox.Settings
import Oryn.Theme

SettingsGroup {
    id: root

    required property RobloxSettingsModel model

    title: "Launching"

    SwitchRow {
        symbol: "link"
        title: "Open Roblox links with Oryn"
        subtitle: root.model.linksHelp
        switchable: root.model.canHandleLinks
        on: root.model.handlesLinks
        onSwitched: on => root.model.handlesLinks = on
    }
    RowDivider {}
    SwitchRow {
        symbol: "lock.shield"
        title: "Keep Roblox on the public version"
        subtitle: "Roblox puts some accounts in test versions, so switching accounts reinstalled Roblox every "
                  + "launch. On: every account uses the public version and Oryn installs updates before launching."
        on: root.model.lockVersion
        onSwitched: on => root.model.lockVersion = on
    }
    RowDivider {}
    SwitchRow {
        symbol: "square.on.square"
        title: "Multiple instances"
        subtitle: "Play opens another Roblox window instead of switching the open one. Account launches always get "
                  + "their own window."
        on: root.model.multiInstance
        onSwitched: on => root.model.multiInstance = on
    }
    RowDivider {}
    ChipsRow {
        symbol: "hare"
        title: "Multi-account launch speed"
        subtitle: "Gap between accounts in a swarm or group. Fast ≈2s, Normal ≈4s, Careful ≈9s (most "
                  + "human-looking)."
        options: root.model.paces
        selection: root.model.pace
        onSelected: value => root.model.pace = value
    }
}
