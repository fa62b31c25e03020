pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Manage
import Oryn.Theme

// The avatar's picture, and what changes the look as a whole.
RowLayout {
    id: root

    required property AppearanceModel model

    signal copyRequested(string key, string title)

    component Caption: PlainText {
        size: 12
        weight: Font.DemiBold
        color: Theme.muted
    }

    enabled: !model.busy
    spacing: 16

    Portrait {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 180
        Layout.preferredHeight: 180
        radius: 14
        url: root.model.picture

        Spinner {
            anchors.centerIn: parent
            visible: root.model.busy
            size: 24
            color: Theme.text
        }
    }
    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        Layout.fillHeight: false
        spacing: 10

        Caption { text: "Body type" }
        ChipPicker {
            visible: root.model.loaded
            options: ["R6", "R15"]
            selection: root.model.type
            accent: Theme.robloxAccent
            onSelected: value => root.model.setType(value)
        }
        Caption { text: "Copy look from" }
        LinkButton {
            id: copyButton
            enabled: root.model.others.count > 0
            symbol: "person.2.fill"
            text: "Another account…"
            size: Theme.body
            weight: Font.Normal
            color: Theme.text
            rightPadding: 16
            onClicked: opener.openBelow(copyButton)

            Icon {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                symbol: "chevron.down"
                size: 9
                color: Theme.muted
            }
        }
        PlainText {
            Layout.fillWidth: true
            text: "Only items this account owns can be worn; the rest are skipped."
            size: 11
            color: Theme.faint
            wrap: true
        }
        PillButton {
            symbol: "arrow.clockwise"
            text: "Refresh"
            onClicked: root.model.refresh()
        }
    }
    MenuOpener {
        id: opener

        menu: AppMenu {
            Repeater {
                model: root.model.others

                MenuEntry {
                    required property var entry

                    text: entry.title
                    onTriggered: root.copyRequested(entry.key, entry.title)
                }
            }
        }
    }
}
