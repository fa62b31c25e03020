pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.MinecraftMods
import Oryn.Theme

ColumnLayout {
    id: root

    required property MinecraftModsViews views
    required property Flickable viewport

    readonly property InstalledModsModel model: views.installed(root)

    spacing: 10

    RowLayout {
        spacing: 8

        SectionLabel { text: "Installed mods" }
        Spinner {
            visible: root.model.loading
            size: 14
        }
        Spacer {}
        PillButton {
            visible: root.model.updateCount > 0
            kind: PillButton.Primary
            accent: root.views.accent
            symbol: "arrow.down.circle.fill"
            text: "Update all (" + root.model.updateCount + ")"
            onClicked: root.model.updateAll()
        }
        PillButton {
            enabled: root.model.rows.count > 0 && !root.model.checkingUpdates
            busy: root.model.checkingUpdates
            symbol: "arrow.triangle.2.circlepath"
            text: "Check updates"
            onClicked: root.model.checkUpdates()
        }
        PillButton {
            symbol: "folder"
            tip: "Open mods folder"
            onClicked: root.model.openFolder()
        }
        PillButton {
            symbol: "arrow.clockwise"
            tip: "Rescan folder"
            onClicked: root.model.reload()
        }
    }
    Card {
        padding: 6

        ListNote {
            visible: list.count === 0
            text: root.model.loading ? "Scanning…" : "No mods yet. Browse Modrinth to add some."
        }
        // As tall as all its rows, since the page does the scrolling; its margins keep those out of sight uncreated.
        ListView {
            id: list

            readonly property real rowHeight: 53
            // The list is the last thing on its page, less some padding.
            readonly property real scrolledPast: root.viewport.contentY - (root.viewport.contentHeight - height)

            Layout.fillWidth: true
            implicitHeight: count * rowHeight
            interactive: false
            displayMarginBeginning: -Math.max(0, scrolledPast)
            displayMarginEnd: -Math.max(0, height - scrolledPast - root.viewport.height - 2 * rowHeight)
            currentIndex: -1
            model: root.model.rows

            delegate: InstalledModRow {
                width: list.width
                height: list.rowHeight
                mods: root.model
                accent: root.views.accent
                onYChanged: restacking.restart()
                Component.onCompleted: restacking.restart()
            }
        }
    }
    // Rows are created in whatever order they come into sight, and Tab would follow that.
    Timer {
        id: restacking
        interval: 0
        onTriggered: TabOrder.followLayout(list.contentItem)
    }
}
