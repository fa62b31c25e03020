pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Game
import Oryn.Theme

ColumnLayout {
    id: root

    required property GameLaunchModel launch

    visible: launch.savedServers.count > 0
    spacing: 10

    SectionLabel { text: "Your saved private servers" }
    Card {
        padding: 6

        Repeater {
            model: root.launch.savedServers

            ServerRow {
                id: row

                required property string key
                required property string title

                Icon {
                    symbol: "lock.fill"
                    color: Theme.faint
                }
                PlainText {
                    Layout.fillWidth: true
                    text: row.title
                    size: 13
                    weight: Font.DemiBold
                }
                PillButton {
                    visible: root.launch.altCount > 0
                    text: root.launch.sendTitle
                    onClicked: root.launch.sendToSaved(row.key)
                }
                PillButton {
                    kind: PillButton.Primary
                    text: "Join"
                    onClicked: root.launch.joinSaved(row.key)
                }
            }
        }
    }
}
