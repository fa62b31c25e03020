pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Shell
import Oryn.Theme

Pressable {
    id: root

    required property ShellViews views
    readonly property AccountSwitcherModel model: views.accountSwitcher(root)

    objectName: "accountSwitcher"
    text: model.title
    tip: "Play as"
    implicitHeight: 32
    leftPadding: 5
    rightPadding: 12
    radius: 16
    onClicked: opener.openBelow(root)

    Accessible.role: Accessible.ButtonMenu

    background: Rectangle {
        radius: root.radius
        color: Theme.surface
    }
    contentItem: RowLayout {
        spacing: 8

        RemoteImage {
            visible: root.model.hasAccount
            url: root.model.avatar
            implicitWidth: 24
            implicitHeight: 24
            radius: 12
        }
        Icon {
            visible: !root.model.hasAccount
            symbol: "person.crop.circle.fill"
            size: 19
            color: Theme.muted
        }
        PlainText {
            Layout.maximumWidth: 180
            text: root.text
            size: 12.5
            weight: Font.DemiBold
        }
        Icon {
            symbol: "chevron.down"
            size: 9
            bold: true
            color: Theme.faint
        }
    }

    MenuOpener {
        id: opener
        menu: AppMenu {
            MenuEntry {
                text: root.model.mainTitle
                symbol: root.model.mainMark
                onTriggered: root.model.chooseMain()
            }
            MenuDivider { shown: root.model.alts.count > 0 }
            Repeater {
                model: root.model.alts

                MenuEntry {
                    required property var entry

                    text: entry.title
                    symbol: entry.mark
                    onTriggered: root.model.choose(entry.accountId)
                }
            }
            MenuDivider {}
            MenuEntry {
                text: "Manage accounts…"
                onTriggered: root.views.window.robloxTab = "Accounts"
            }
        }
    }
}
