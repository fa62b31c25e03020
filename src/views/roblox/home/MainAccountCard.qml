pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Home
import Oryn.Theme

ColumnLayout {
    id: root

    required property RobloxViews views
    // The ids of the accounts that the swarm may take; empty for every alt.
    property var altIds: []
    readonly property MainAccountModel model: views.mainAccount(root)

    signal accountsRequested

    Layout.fillWidth: true
    spacing: 8

    Binding {
        target: root.model
        property: "altIds"
        value: root.altIds
    }
    MainAccountFace {
        visible: root.model.hasMain
        model: root.model
    }
    WarningLine {
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        text: root.model.appLoginWarning
        size: 11
    }
    Card {
        visible: !root.model.hasMain && root.model.choices.count > 0
        padding: 16
        spacing: 2

        PlainText {
            text: "Pick your main account"
            size: 14
            weight: Font.DemiBold
        }
        PlainText {
            text: "Home shows your main's friends and status. Alts can swarm into its server."
            size: 12
            color: Theme.muted
        }
        SideScroller {
            Layout.topMargin: 10
            implicitHeight: 40
            spacing: 10
            model: root.model.choices

            delegate: PillButton {
                id: chip

                required property var entry

                text: entry.title
                onClicked: root.model.setMain(entry.accountId)

                contentItem: RowLayout {
                    spacing: 8

                    RemoteImage {
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        url: chip.entry.avatarURL
                        radius: 12
                    }
                    PlainText {
                        text: chip.text
                        weight: Font.DemiBold
                    }
                }
            }
        }
    }
    Card {
        visible: root.model.choices.count === 0

        RowLayout {
            spacing: 14

            Dot {
                size: 44
                color: Theme.accentSoft

                Icon {
                    anchors.centerIn: parent
                    symbol: "person.2.fill"
                    size: 20
                    color: Theme.accent
                }
            }
            ColumnLayout {
                spacing: 2

                PlainText {
                    text: "Make Home yours"
                    size: 13.5
                    weight: Font.DemiBold
                }
                PlainText {
                    Layout.fillWidth: true
                    text: "Add your Roblox account to see friends, status and swarm alts into your server."
                    size: 12
                    color: Theme.muted
                    wrap: true
                }
            }
            PillButton {
                kind: PillButton.Primary
                text: "Add account"
                onClicked: root.accountsRequested()
            }
        }
    }
}
