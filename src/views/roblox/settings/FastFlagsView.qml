pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Settings
import Oryn.Theme

ColumnLayout {
    id: root

    required property RobloxSettingsViews views
    readonly property FastFlagsModel model: views.fastFlags(root)

    spacing: 22

    PageHeader {
        title: "FastFlags"
        subtitle: "Engine tweaks written to Roblox on every launch. Roblox only honors allowlisted flags."
    }
    FlagPresets { model: root.model }
    ColumnLayout {
        spacing: 10

        RowLayout {
            spacing: 8

            SectionLabel { text: "All flags · " + root.model.count }
            Spacer {}
            PillButton {
                text: "Import JSON"
                onClicked: importSheet.open()
            }
            PillButton {
                text: "Copy JSON"
                onClicked: root.model.copyJSON()
            }
            PillButton {
                text: "Clear"
                kind: PillButton.Danger
                enabled: root.model.count > 0
                onClicked: confirmClear.ask(null)
            }
        }
        Card {
            spacing: 10

            AddFlagRow { model: root.model }
            Field {
                Layout.fillWidth: true
                visible: root.model.showsSearch
                placeholderText: "Search flags"
                onTextEdited: root.model.search = text
            }
            LongList {
                id: flags
                source: root.model.visibleKeys
                rowHeight: 47
                emptyText: root.model.count === 0 ? "No flags yet. Pick a preset above or add one manually." : ""

                FlagRow {
                    owner: flags
                    editor: root.model
                }
            }
        }
    }
    Sheet {
        id: importSheet
        padding: 24

        FlagImport {
            model: root.model
            onFinished: importSheet.close()
        }
    }
    ConfirmDialog {
        id: confirmClear
        title: "Remove all " + root.model.count + " FastFlags?"
        message: "Copy JSON first if you want to keep them."
        action: "Remove all"
        onConfirmed: root.model.removeAll()
    }
}
