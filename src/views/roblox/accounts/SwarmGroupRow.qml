pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Accounts
import Oryn.Theme

DividedRow {
    id: root

    required property var entry
    required property SwarmGroupsModel groups
    required property Rows servers

    signal renameRequested

    ColumnLayout {
        Layout.minimumWidth: 180
        spacing: 4

        PlainText {
            Layout.fillWidth: true
            text: root.entry.name
            size: 13.5
            weight: Font.DemiBold
        }
        SwarmMembers {
            avatars: root.entry.avatars
            text: root.entry.memberText
        }
    }
    CapsuleButton {
        id: destination
        objectName: "destinationMenu"
        Layout.maximumWidth: 240
        symbol: root.entry.destinationSymbol
        text: root.entry.destinationText
        opensMenu: true
        onClicked: destinations.openBelow(destination)
    }
    CapsuleButton {
        enabled: root.entry.canSpread
        symbol: root.entry.spreads ? "checkmark.circle.fill" : "circle"
        text: "Spread"
        color: root.entry.spreads ? Theme.accent : Theme.muted
        fill: root.entry.spreads ? Theme.accentSoft : Theme.surfaceHi
        tip: root.entry.canSpread ? "Each alt joins a different public server of the main's game"
                                  : "Private servers are one server, so alts can't spread out"
        onClicked: root.groups.toggleSpread(root.entry.groupId)

        Accessible.role: Accessible.CheckBox
        Accessible.checked: root.entry.spreads
    }
    ColumnLayout {
        Layout.fillWidth: false
        spacing: 3

        PillButton {
            Layout.alignment: Qt.AlignRight
            enabled: root.entry.problem === ""
            kind: PillButton.Primary
            symbol: "play.fill"
            text: root.groups.queues ? "Queue" : "Launch"
            onClicked: root.groups.launch(root.entry.groupId)
        }
        PlainText {
            Layout.alignment: Qt.AlignRight
            visible: text !== ""
            text: root.entry.problem
            size: 10.5
            color: Theme.faint
        }
    }
    MenuButton {
        objectName: "groupMenu"
        menu: AppMenu {
            MenuEntry {
                enabled: root.groups.pickedCount > 0
                text: `Set members to selection (${root.groups.pickedCount})`
                onTriggered: root.groups.setMembersToSelection(root.entry.groupId)
            }
            MenuEntry {
                enabled: root.groups.pickedCount > 0
                text: "Add selection to group"
                onTriggered: root.groups.addSelection(root.entry.groupId)
            }
            MenuEntry {
                text: "Rename…"
                onTriggered: root.renameRequested()
            }
            MenuDivider {}
            MenuEntry {
                text: "Delete group"
                destructive: true
                onTriggered: root.groups.remove(root.entry.groupId)
            }
        }
    }
    MenuOpener {
        id: destinations
        menu: AppMenu {
            MenuEntry {
                symbol: "person.fill"
                text: "Main's server"
                onTriggered: root.groups.sendToMainServer(root.entry.groupId)
            }
            MenuEntry {
                symbol: "person.3.sequence.fill"
                text: "Main's game · public server"
                onTriggered: root.groups.sendToPublicServer(root.entry.groupId)
            }
            MenuDivider { shown: root.servers.count > 0 }
            MenuHeader {
                shown: root.servers.count > 0
                text: "Saved private servers"
            }
            Repeater {
                model: root.servers

                MenuEntry {
                    required property string serverId
                    required property string name

                    symbol: "lock.fill"
                    text: name
                    onTriggered: root.groups.sendToPrivateServer(root.entry.groupId, serverId)
                }
            }
        }
    }
}
