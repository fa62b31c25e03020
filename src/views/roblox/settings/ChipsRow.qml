import QtQuick
import Oryn.Theme

SettingRow {
    id: root

    property alias options: chips.options
    property alias selection: chips.selection
    property alias choosable: chips.enabled

    signal selected(var value)

    ChipPicker {
        id: chips
        accent: Theme.robloxAccent
        opacity: enabled ? 1 : 0.5
        onSelected: value => root.selected(value)
    }
}
