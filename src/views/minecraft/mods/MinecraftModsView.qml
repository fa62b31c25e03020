pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.MinecraftMods
import Oryn.Theme

ColumnLayout {
    id: root

    required property MinecraftModsViews views
    // The page that scrolls this tab.
    required property Flickable viewport

    readonly property ModsTabModel model: views.tab(root)
    property bool browsing: false

    spacing: 14

    Card {
        visible: !root.model.hasInstances
        padding: 18

        EmptyState {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: 480
            Layout.margins: 30
            spacing: 8
            symbol: "puzzlepiece.extension.fill"
            symbolSize: 28
            message: "Mods need a modded instance. Create one in Instances → New instance → Mod loader: Fabric or Forge. Each instance keeps its own mods."
            messageColor: Theme.faint
        }
    }
    RowLayout {
        visible: root.model.hasInstances
        spacing: 12

        DropDown {
            objectName: "modsInstance"
            Layout.fillWidth: true
            Layout.maximumWidth: 360
            Layout.preferredWidth: 360
            options: root.model.instances
            selection: root.model.selected
            onSelected: value => root.model.selected = value
        }
        ChipPicker {
            options: [{value: false, label: "Installed · " + root.model.installedCount},
                      {value: true, label: "Browse Modrinth"}]
            selection: root.browsing
            accent: root.views.accent
            onSelected: value => root.browsing = value
        }
        Spacer {}
        IconLabel {
            visible: root.model.running
            symbol: "info.circle"
            text: "Running: changes apply next launch"
            size: Theme.caption
            color: Theme.warning
        }
    }
    Lazy {
        Layout.fillWidth: true
        active: root.model.hasInstances && !root.browsing

        InstalledMods {
            views: root.views
            viewport: root.viewport
        }
    }
    Lazy {
        Layout.fillWidth: true
        active: root.browsing && root.model.selectedExists

        ModBrowser { views: root.views }
    }
    Alert {
        title: "Mods"
        message: root.model.error
        onDismissed: root.model.clearError()
    }
}
