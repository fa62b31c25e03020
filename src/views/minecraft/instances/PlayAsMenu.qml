pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Minecraft
import Oryn.Theme

// Names the account that Play will use, and picks another.
Pressable {
    id: root

    required property MinecraftHeaderModel model

    signal manageRequested

    objectName: "playAs"
    text: model.playerTitle
    horizontalPadding: 12
    radius: 12
    onClicked: opener.openBelow(root)

    Accessible.role: Accessible.ButtonMenu

    contentItem: RowLayout {
        spacing: 8

        RemoteImage {
            id: avatar
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            url: root.model.playerAvatar
            radius: 6

            Icon {
                anchors.centerIn: parent
                visible: !avatar.loaded
                symbol: "person.fill"
                color: Theme.faint
            }
        }
        PlainText {
            Layout.fillWidth: true
            text: root.text
            size: 13
            weight: Font.DemiBold
        }
        Icon {
            symbol: "chevron.down"
            size: 10
            bold: true
            color: Theme.muted
        }
    }
    background: Rectangle {
        implicitHeight: 42
        radius: root.radius
        color: Theme.brighter(Theme.surfaceHi, root.hovered ? 0.06 : 0)
    }

    MenuOpener {
        id: opener

        menu: AppMenu {
            Repeater {
                model: root.model.accounts

                MenuEntry {
                    required property var entry

                    text: entry.title
                    symbol: entry.current ? "checkmark" : ""
                    onTriggered: root.model.playAs(entry.accountId)
                }
            }
            MenuDivider { shown: root.model.accounts.count > 0 }
            MenuEntry {
                text: "Manage accounts…"
                onTriggered: root.manageRequested()
            }
        }
    }
}
