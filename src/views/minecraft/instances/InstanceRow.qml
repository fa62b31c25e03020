pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Minecraft
import Oryn.MinecraftMods
import Oryn.Theme

ColumnLayout {
    id: root

    required property var entry
    required property int index
    required property InstanceListModel instances
    required property color accent

    readonly property bool menuOpen: rowMenu.menuOpen

    signal editRequested
    signal deleteRequested

    spacing: 0

    RowDivider { visible: root.index > 0 }
    RowLayout {
        Layout.margins: 10
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        spacing: 14

        ModIcon {
            symbol: "cube.fill"
            size: 40
            radius: 10
            accent: root.accent
        }
        ColumnLayout {
            spacing: 3

            RowLayout {
                spacing: 8

                PlainText {
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: root.entry.name
                    size: 14
                    weight: Font.DemiBold
                }
                StatusPill {
                    visible: root.entry.running
                    text: "Running"
                    color: Theme.success
                }
            }
            PlainText {
                Layout.fillWidth: true
                text: root.entry.subtitle
                size: 12
                color: Theme.muted
                wrap: true
            }
        }
        PillButton {
            visible: root.entry.running
            kind: PillButton.Danger
            symbol: "stop.fill"
            text: "Stop"
            onClicked: root.instances.stop(root.entry.instanceId)
        }
        PillButton {
            enabled: root.entry.canPlay
            busy: root.entry.launching
            kind: PillButton.Primary
            accent: root.accent
            symbol: "play.fill"
            text: "Play"
            onClicked: root.instances.play(root.entry.instanceId)
        }
        MenuButton {
            id: rowMenu
            objectName: "instanceMenu"
            side: 30
            color: Theme.text

            menu: AppMenu {
                MenuEntry {
                    text: "Edit…"
                    onTriggered: root.editRequested()
                }
                MenuEntry {
                    text: "Open folder"
                    onTriggered: root.instances.openFolder(root.entry.instanceId)
                }
                MenuDivider {}
                MenuEntry {
                    text: "Delete…"
                    destructive: true
                    onTriggered: root.deleteRequested()
                }
            }
        }
    }
}
