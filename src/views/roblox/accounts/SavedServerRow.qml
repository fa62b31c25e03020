pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Theme

DividedRow {
    id: root

    required property var entry

    signal used
    signal renameRequested
    signal removeRequested

    verticalPadding: 8

    RemoteImage {
        Layout.preferredWidth: 36
        Layout.preferredHeight: 36
        radius: 8
        url: root.entry.iconURL
    }
    ColumnLayout {
        spacing: 2

        RowLayout {
            spacing: 6

            Icon {
                symbol: "lock.fill"
                size: 10
                color: Theme.faint
            }
            PlainText {
                Layout.fillWidth: true
                text: root.entry.name
                size: 13
                weight: Font.DemiBold
            }
        }
        PlainText {
            text: root.entry.place
            size: 11.5
            color: Theme.muted
        }
    }
    PillButton {
        text: "Use in Join"
        onClicked: root.used()
    }
    MenuButton {
        objectName: "serverMenu"
        menu: AppMenu {
            MenuEntry {
                text: "Copy link"
                onTriggered: Clipboard.copy(root.entry.link)
            }
            MenuEntry {
                text: "Rename…"
                onTriggered: root.renameRequested()
            }
            MenuDivider {}
            MenuEntry {
                text: "Remove"
                destructive: true
                onTriggered: root.removeRequested()
            }
        }
    }
}
