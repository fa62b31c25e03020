pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Accounts
import Oryn.Theme

ColumnLayout {
    id: root

    required property SwarmGroupsModel groups
    required property Rows servers

    spacing: 12

    RowLayout {
        SectionLabel {
            Layout.fillWidth: true
            text: "Swarm groups"
        }
        PillButton {
            enabled: root.groups.pickedCount > 0
            symbol: "plus"
            text: root.groups.pickedCount > 0 ? `New group · ${root.groups.pickedCount} selected` : "New group"
            tip: "Select alts in the list below, then make a group of them"
            onClicked: root.groups.addGroup()
        }
    }
    HintCard {
        visible: root.groups.rows.count === 0
        text: "Select alts below and press New group. Each group can go somewhere different: e.g. Swarm A to a public server of the main's game, Swarm B to a saved private server."
    }
    Card {
        visible: root.groups.rows.count > 0
        padding: 6

        Repeater {
            model: root.groups.rows

            SwarmGroupRow {
                groups: root.groups
                servers: root.servers
                onRenameRequested: renaming.ask(entry.name, entry.groupId)
            }
        }
    }
    PromptDialog {
        id: renaming
        title: "Rename group"
        onSubmitted: (name, groupId) => root.groups.rename(groupId, name)
    }
}
