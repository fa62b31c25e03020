import QtQuick
import QtQuick.Layouts
import Oryn.MinecraftMods
import Oryn.Theme

Item {
    id: root

    required property var entry
    required property int index
    required property InstalledModsModel mods
    required property color accent

    RowDivider {
        visible: root.index > 0
        width: root.width
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 12

        ModIcon {
            url: root.entry.icon
            size: 36
            accent: root.accent
        }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: 2

            PlainText {
                Layout.fillWidth: true
                text: root.entry.title
                size: 13.5
                weight: Font.DemiBold
                color: root.entry.enabled ? Theme.text : Theme.faint
                maximumLineCount: 1
            }
            PlainText {
                Layout.fillWidth: true
                text: root.entry.subtitle
                size: 11.5
                color: Theme.muted
                maximumLineCount: 1
            }
        }
        PillButton {
            Layout.maximumWidth: 240
            visible: root.entry.hasUpdate
            busy: root.entry.busy
            kind: PillButton.Primary
            accent: root.accent
            symbol: "arrow.down.circle"
            text: root.entry.updateVersion
            tip: "Update to " + root.entry.updateVersion
            onClicked: root.mods.update(root.entry.key)
        }
        TovToggle {
            on: root.entry.enabled
            accent: root.accent
            tip: on ? "Disable" : "Enable"
            onSwitched: on => root.mods.setEnabled(root.entry.key, on)
        }
        PillButton {
            kind: PillButton.Danger
            symbol: "trash"
            tip: "Move to Trash"
            onClicked: root.mods.remove(root.entry.key)
        }
    }
}
