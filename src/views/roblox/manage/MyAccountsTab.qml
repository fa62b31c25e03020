pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Manage
import Oryn.Theme

Item {
    id: root

    required property ManageAccountModel sheet
    readonly property MyAccountsModel model: sheet.myAccounts(root)

    PeopleList {
        anchors.fill: parent
        model: root.model.rows
        loading: root.model.loading
        emptyText: "No other Roblox accounts in Oryn."

        delegate: PersonRow {
            id: row

            Spinner { visible: row.entry.link === "running" }
            Icon {
                visible: row.entry.link === "done"
                symbol: "checkmark.circle.fill"
                color: Theme.success
            }
            PillButton {
                visible: row.entry.link === "possible"
                text: "Make friends"
                onClicked: root.model.link(row.entry.key)
            }
        }

        RowLayout {
            spacing: 8

            SectionLabel {
                Layout.fillWidth: true
                text: "Your other accounts"
            }
            PillButton {
                visible: root.model.unlinkedCount > 0
                enabled: !root.model.busy
                text: "Friend all (" + root.model.unlinkedCount + ")"
                kind: PillButton.Primary
                accent: Theme.robloxAccent
                onClicked: root.model.linkAll()
            }
            RefreshButton { onClicked: root.model.refresh() }
        }
        PlainText {
            Layout.fillWidth: true
            text: "Friends can join each other's servers. Oryn sends the request from one account and accepts it on the other."
            size: 12
            color: Theme.muted
            wrap: true
        }
    }
}
