pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.MinecraftMods
import Oryn.Theme

ColumnLayout {
    id: root

    required property MinecraftModsViews views

    readonly property ModBrowserModel model: views.browser(root)

    spacing: 10

    SearchField {
        id: field
        Layout.fillWidth: true
        rightPadding: 54
        placeholderText: root.model.placeholder
        onTextEdited: root.model.query = text

        Spinner {
            x: field.width - width - (field.length > 0 ? 32 : 10)
            anchors.verticalCenter: parent.verticalCenter
            visible: root.model.loading
        }
    }
    WarningLine { text: root.model.rows.count > 0 ? root.model.failed : "" }
    Card {
        visible: root.model.rows.count > 0 || !root.model.loading
        padding: 6

        ListNote {
            visible: root.model.rows.count === 0 && root.model.failed === ""
            text: "No mods found."
        }
        LoadFailure {
            Layout.fillWidth: true
            Layout.margins: 24
            text: root.model.rows.count === 0 ? root.model.failed : ""
            onRetry: root.model.retry()
        }
        Repeater {
            model: root.model.rows

            HitRow {
                accent: root.views.accent
                onInstallRequested: root.model.install(entry.projectId)
            }
        }
    }
    PillButton {
        Layout.alignment: Qt.AlignHCenter
        visible: root.model.hasMore
        enabled: !root.model.loading
        text: "Load more"
        onClicked: root.model.loadMore()
    }
}
