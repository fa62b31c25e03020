import QtQuick
import Oryn.Roblox.Settings
import Oryn.Theme

SettingsGroup {
    id: root

    required property RobloxSettingsModel model
    required property AntiAFKModel antiAFK
    readonly property bool lacksTrust: model.resizesAlts && !antiAFK.trusted

    title: "Alt performance"

    SwitchRow {
        symbol: "speedometer"
        title: "Low graphics for alts"
        subtitle: "Alts start at lowest quality at 1x resolution: no shadows, grass, post effects or MSAA, low "
                  + "textures. Your main keeps its own FastFlags. With no main set, every account counts as an alt."
        on: root.model.lowGraphicsAlts
        onSwitched: on => root.model.lowGraphicsAlts = on
    }
    RowDivider {}
    ChipsRow {
        symbol: "macwindow"
        title: "Alt window size"
        subtitle: root.model.altWindowHelp
        options: root.model.altWindows
        selection: root.model.altWindow
        onSelected: value => root.model.altWindow = value
    }
    RowDivider {}
    SwitchRow {
        symbol: "tortoise.fill"
        title: "Alts in background"
        subtitle: root.model.altBackgroundHelp
        on: root.model.altBackground
        onSwitched: on => root.model.altBackground = on
    }
    RowDivider { visible: root.lacksTrust }
    SettingRow {
        visible: root.lacksTrust
        symbol: "hand.raised.fill"
        title: root.antiAFK.trustTitle
        subtitle: root.model.altWindowTrustHelp

        AllowButton { model: root.antiAFK }
    }
    RowDivider {}
    ChipsRow {
        symbol: "gauge.with.dots.needle.33percent"
        title: "Alt FPS cap"
        subtitle: "Lower cap frees CPU/GPU for your main. 5–10 is enough to stand in a server. Takes effect on the "
                  + "alt's next launch."
        choosable: root.model.lowGraphicsAlts
        options: [{value: 5, label: "5"}, {value: 10, label: "10"}, {value: 15, label: "15"}, {value: 30, label: "30"},
                  {value: 60, label: "60"}, {value: 0, label: "Off"}]
        selection: root.model.altFPS
        onSelected: value => root.model.altFPS = value
    }
}
