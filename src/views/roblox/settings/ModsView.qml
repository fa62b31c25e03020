pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Settings
import Oryn.Theme

ColumnLayout {
    id: root

    required property RobloxSettingsViews views
    readonly property ModsModel model: views.mods(root)
    readonly property bool idle: !model.applying && !model.removing

    spacing: 22

    PageHeader {
        title: "Mods"
        subtitle: "Replace Roblox sounds, fonts, cursors and textures. Reapplied after every Roblox update."
    }
    ModsFolderCard { model: root.model }
    ColumnLayout {
        spacing: 10

        RowLayout {
            spacing: 8

            SectionLabel { text: "Files · " + root.model.mods.total }
            StatusPill {
                visible: root.model.applied > 0
                text: root.model.applied + " applied"
                color: Theme.success
            }
            Spacer {}
            PillButton {
                Layout.preferredHeight: applyButton.implicitHeight
                symbol: "arrow.clockwise"
                tip: "Refresh"
                onClicked: root.model.refresh()
            }
            PillButton {
                id: applyButton
                text: "Apply now"
                busy: root.model.applying
                enabled: root.idle && root.model.mods.total > 0
                onClicked: root.model.apply()
            }
            PillButton {
                text: "Remove mods"
                kind: PillButton.Danger
                busy: root.model.removing
                enabled: root.idle && root.model.applied > 0
                onClicked: root.model.remove()
            }
        }
        Card {
            Spinner {
                Layout.alignment: Qt.AlignHCenter
                Layout.margins: 18
                visible: !root.model.loaded
            }
            LongList {
                id: files
                source: root.model.mods
                rowHeight: 35
                emptyText: root.model.loaded && source.total === 0 ? "No mod files yet." : ""

                LongListRow {
                    id: file
                    owner: files

                    Icon {
                        Layout.preferredWidth: 18
                        symbol: file.detail
                        color: Theme.muted
                    }
                    PlainText {
                        Layout.fillWidth: true
                        text: file.name
                        elide: Text.ElideMiddle
                        size: 12
                        mono: true
                    }
                }
            }
        }
    }
}
