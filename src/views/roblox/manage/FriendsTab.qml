pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Manage
import Oryn.Theme

Item {
    id: root

    required property ManageAccountModel sheet
    property FriendsModel model: sheet.friends(root)

    PeopleList {
        anchors.fill: parent
        model: root.model.rows
        loading: !root.model.loaded
        failure: root.model.failure
        onRetry: root.model.refresh()
        emptyText: root.model.emptyText

        delegate: PersonRow {
            id: row

            PillButton {
                text: "Profile"
                onClicked: root.model.openProfile(row.entry.key)
            }
            PillButton {
                text: "Remove"
                kind: PillButton.Danger
                onClicked: {
                    removing.name = row.entry.name
                    removing.ask(row.entry.key)
                }
            }
        }

        RowLayout {
            spacing: 8

            SectionLabel {
                Layout.fillWidth: true
                text: "Friends · " + root.model.count
            }
            RefreshButton { onClicked: root.model.refresh() }
        }
        Field {
            Layout.fillWidth: true
            visible: root.model.searchable
            placeholderText: "Search friends"
            onTextEdited: root.model.search = text
        }
    }
    ConfirmDialog {
        id: removing

        property string name

        title: "Remove @" + name + " as a friend?"
        message: root.sheet.title + " and @" + name + " will no longer be friends."
        action: "Remove friend"
        onConfirmed: key => root.model.unfriend(key)
    }
}
