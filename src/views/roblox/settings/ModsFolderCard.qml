import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Settings
import Oryn.Theme

Rectangle {
    id: root

    required property ModsModel model

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 40
    radius: 16
    color: Theme.surface

    DashedBorder {
        anchors.fill: parent
        color: Theme.alpha(Theme.robloxAccent, 0.35)
        radius: root.radius
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 20
        spacing: 18

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 56
            implicitHeight: 56
            radius: 14
            color: Theme.alpha(Theme.robloxAccent, 0.12)

            Icon {
                anchors.centerIn: parent
                symbol: "folder.badge.plus"
                size: 26
                color: Theme.robloxAccent
            }
        }
        ColumnLayout {
            spacing: 6

            PlainText {
                text: "Your Mods folder"
                size: 15
                weight: Font.Bold
            }
            PlainText {
                Layout.fillWidth: true
                text: "Put files at the same path they have inside Roblox's Resources folder, for example:"
                size: Theme.callout
                color: Theme.muted
                wrap: true
            }
            Column {
                topPadding: 4
                bottomPadding: 4
                spacing: 2

                Repeater {
                    model: ["content/sounds/ouch.ogg", "content/textures/Cursors/KeyboardMouse/ArrowCursor.png"]

                    PlainText {
                        required property string modelData

                        text: modelData
                        size: 11.5
                        mono: true
                        color: Theme.alpha(Theme.text, 0.85)
                    }
                }
            }
            Row {
                topPadding: 4
                spacing: 8

                PillButton {
                    text: "Open Mods Folder"
                    symbol: "folder"
                    kind: PillButton.Primary
                    accent: Theme.robloxAccent
                    onClicked: root.model.openFolder()
                }
                PillButton {
                    text: "Browse Roblox Resources"
                    onClicked: root.model.browseResources()
                }
            }
        }
    }
}
