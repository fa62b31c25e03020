import QtQuick
import Oryn.Theme

SettingRow {
    id: root

    property alias on: toggle.on
    property alias switchable: toggle.enabled

    signal switched(bool on)

    TovToggle {
        id: toggle
        text: root.title
        accent: Theme.robloxAccent
        onSwitched: on => root.switched(on)
    }
}
