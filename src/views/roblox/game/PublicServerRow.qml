pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Game
import Oryn.Theme

ServerRow {
    id: root

    required property var entry
    required property GameLaunchModel launch

    signal inviteLinkRequested

    component Figure: IconLabel {
        visible: text !== ""
        size: 11.5
        weight: Font.Medium
        color: Theme.muted
    }

    spacing: 14

    Column {
        Layout.preferredWidth: 160
        spacing: 5

        Row {
            spacing: 6

            PlainText {
                id: players
                text: root.entry.players
                size: 13
                weight: Font.DemiBold
                mono: true
            }
            PlainText {
                height: players.height
                text: root.entry.full ? "Full" : `${root.entry.freePlaces} free`
                size: 11.5
                color: root.entry.full ? Theme.warning : Theme.muted
            }
        }
        Rectangle {
            width: 140
            height: 5
            radius: height / 2
            color: Theme.surfaceHi

            Rectangle {
                objectName: "serverFill"
                width: parent.width * root.entry.fill
                height: parent.height
                radius: height / 2
                color: root.entry.full ? Theme.warning : Theme.accent
            }
        }
    }
    Figure {
        symbol: "wifi"
        text: root.entry.ping
    }
    Figure {
        symbol: "speedometer"
        text: root.entry.fps
    }
    PlainText {
        text: root.entry.shortId
        size: 11
        mono: true
        color: Theme.faint

        Tip { text: root.entry.jobId }
    }
    Spacer {}
    MenuButton {
        objectName: "serverMenu"
        menu: AppMenu {
            Repeater {
                model: root.launch.accounts

                MenuEntry {
                    required property string key
                    required property string title

                    text: `Join as ${title}`
                    onTriggered: root.launch.joinServerAs(root.entry.jobId, key)
                }
            }
            MenuEntry {
                shown: root.launch.altCount > 0
                enabled: root.entry.freePlaces >= root.launch.altCount
                text: `Send ${root.launch.altCount} alts here`
                onTriggered: root.launch.sendToServer(root.entry.jobId)
            }
            MenuDivider { shown: root.launch.accounts.count > 0 }
            MenuEntry {
                text: "Copy invite link"
                onTriggered: root.inviteLinkRequested()
            }
        }
    }
    PillButton {
        enabled: !root.entry.full
        kind: PillButton.Primary
        text: "Join"
        onClicked: root.launch.joinServer(root.entry.jobId)
    }
}
