import QtQuick
import Oryn.Roblox.Settings
import Oryn.Theme

SettingsGroup {
    id: root

    required property FastFlagsModel model
    readonly property var unset: ({value: "", label: "Default"})

    title: "Presets"

    ChipsRow {
        symbol: "speedometer"
        title: "Frame rate limit"
        subtitle: "Raise the 60 FPS cap"
        options: [root.unset, "30", "60", "120", "144", "240", "360"]
        selection: root.model.fpsCap
        onSelected: value => root.model.fpsCap = value
    }
    RowDivider {}
    ChipsRow {
        symbol: "circle.grid.cross"
        title: "Anti-aliasing"
        subtitle: "MSAA samples"
        options: [root.unset, {value: "1", label: "Off"}, {value: "2", label: "2x"}, {value: "4", label: "4x"},
                  {value: "8", label: "8x"}]
        selection: root.model.msaa
        onSelected: value => root.model.msaa = value
    }
    RowDivider {}
    ChipsRow {
        symbol: "photo"
        title: "Texture quality"
        subtitle: "Override the automatic level"
        options: [root.unset, {value: "0", label: "Low"}, {value: "1", label: "Med"}, {value: "2", label: "High"},
                  {value: "3", label: "Max"}]
        selection: root.model.textureQuality
        onSelected: value => root.model.textureQuality = value
    }
    RowDivider {}
    SwitchRow {
        symbol: "shadow"
        title: "Disable shadows"
        subtitle: root.model.shadowsHelp
        on: root.model.noShadows
        onSwitched: on => root.model.noShadows = on
    }
    RowDivider {}
    SwitchRow {
        symbol: "leaf"
        title: "Disable grass"
        subtitle: "Removes terrain grass"
        on: root.model.noGrass
        onSwitched: on => root.model.noGrass = on
    }
}
