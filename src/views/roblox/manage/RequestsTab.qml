pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Manage
import Oryn.Theme

Item {
    id: root

    required property ManageAccountModel sheet
    readonly property RequestsModel model: sheet.requests(root)

    PeopleList {
        anchors.fill: parent
        model: root.model.rows
        loading: !root.model.loaded
        failure: root.model.failure
        onRetry: root.model.refresh()
        emptyText: "No pending friend requests."

        delegate: PersonRow {
            id: row
            enabled: !root.model.busy

            PillButton {
                text: "Accept"
                kind: PillButton.Primary
                accent: Theme.robloxAccent
                onClicked: root.model.accept(row.entry.key)
            }
            PillButton {
                text: "Ignore"
                onClicked: root.model.ignore(row.entry.key)
            }
        }

        RowLayout {
            enabled: !root.model.busy
            spacing: 8

            SectionLabel {
                Layout.fillWidth: true
                text: "Friend requests · " + root.model.count
                wrap: true
            }
            PillButton {
                visible: root.model.ownCount > 0
                horizontalPadding: 10
                text: "Accept my accounts (" + root.model.ownCount + ")"
                kind: PillButton.Primary
                accent: Theme.robloxAccent
                onClicked: root.model.acceptOwn()
            }
            PillButton {
                visible: root.model.count > 0
                horizontalPadding: 10
                text: "Accept all"
                onClicked: root.model.acceptAll()
            }
            PillButton {
                visible: root.model.count > 0
                horizontalPadding: 10
                text: "Ignore all"
                kind: PillButton.Danger
                onClicked: ignoringAll.open()
            }
            RefreshButton { onClicked: root.model.refresh() }
        }
    }
    ConfirmDialog {
        id: ignoringAll
        title: "Ignore all " + root.model.count + " friend requests?"
        message: "Declines every pending request for " + root.sheet.title + "."
        action: "Ignore all"
        onConfirmed: root.model.ignoreAll()
    }
}
