pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Minecraft
import Oryn.Theme

ColumnLayout {
    id: root

    required property MinecraftViews views

    readonly property InstanceListModel model: views.instances(root)

    // With an empty id, for a new instance.
    signal editRequested(string instanceId)

    spacing: 10

    RowLayout {
        SectionLabel {
            Layout.fillWidth: true
            text: "Instances"
        }
        PillButton {
            kind: PillButton.Primary
            accent: root.views.accent
            symbol: "plus"
            text: "New instance"
            onClicked: root.editRequested("")
        }
    }
    Card {
        padding: 6

        EmptyState {
            Layout.margins: 42
            visible: root.model.rows.count === 0
            spacing: 8
            symbol: "cube.fill"
            symbolSize: 28
            message: "No instances yet. Each instance has its own worlds, settings and version."
            messageColor: Theme.faint
        }
        // No row moves under the pointer, nor under a row's open menu.
        HoverHandler { id: pointer }
        Binding {
            target: root.model
            property: "orderHeld"
            value: pointer.hovered || Array.from({length: rows.count}, (_, index) => rows.itemAt(index))
                                           .some(row => (row as InstanceRow)?.menuOpen)
        }
        Repeater {
            id: rows
            model: root.model.rows

            InstanceRow {
                instances: root.model
                accent: root.views.accent
                onEditRequested: root.editRequested(entry.instanceId)
                onDeleteRequested: {
                    confirmDelete.title = "Delete " + entry.name + "?"
                    confirmDelete.ask(entry.instanceId)
                }
            }
        }
    }
    ConfirmDialog {
        id: confirmDelete
        message: "Its worlds and settings go to the Trash. Downloaded game files stay."
        action: "Move to Trash"
        onConfirmed: instanceId => root.model.remove(instanceId)
    }
}
