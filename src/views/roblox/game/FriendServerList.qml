pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Game
import Oryn.Theme

// The private servers that Roblox lists for one account: its own, and those it has been let into.
ColumnLayout {
    id: root

    required property PrivateServersModel model

    visible: model.rows.count > 0 || model.error !== ""
    spacing: 10

    RowLayout {
        spacing: 8

        SectionLabel { text: "Private servers" }
        PlainText {
            Layout.fillWidth: true
            text: `as ${root.model.accountTitle}`
            size: 12
            color: Theme.faint
        }
        PillButton {
            enabled: !root.model.loading
            symbol: "arrow.clockwise"
            tip: "Refresh private servers"
            onClicked: root.model.reload()
        }
    }
    Card {
        padding: 6

        ServerError { text: root.model.error }
        Repeater {
            model: root.model.rows

            ServerRow {
                id: row

                required property var entry

                spacing: 12

                Icon {
                    symbol: "lock.fill"
                    color: Theme.faint
                }
                ColumnLayout {
                    spacing: 3

                    PlainText {
                        Layout.fillWidth: true
                        text: row.entry.name
                        size: 13
                        weight: Font.DemiBold
                        maximumLineCount: 1
                    }
                    PlainText {
                        Layout.fillWidth: true
                        text: row.entry.owner
                        size: 11.5
                        color: Theme.muted
                        maximumLineCount: 1
                    }
                }
                PlainText {
                    visible: text !== ""
                    text: row.entry.players
                    size: 12.5
                    weight: Font.DemiBold
                    mono: true
                    color: row.entry.full ? Theme.warning : Theme.muted
                }
                PillButton {
                    enabled: !row.entry.full
                    kind: PillButton.Primary
                    text: "Join"
                    tip: `Join as ${root.model.accountTitle}`
                    onClicked: root.model.join(row.entry.key)
                }
            }
        }
    }
}
