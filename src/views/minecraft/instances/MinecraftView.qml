pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Accounts
import Oryn.Minecraft
import Oryn.MinecraftMods
import Oryn.Theme

ScrollPage {
    id: root

    required property MinecraftViews views

    readonly property MinecraftHeaderModel model: views.header(root)
    property string tab: "Instances"

    // An empty id asks for a new instance.
    function edit(instanceId: string) {
        editor.instanceId = instanceId
        editor.open()
    }

    objectName: "minecraftPage"
    maximumWidth: Theme.pageWidth
    showsScrollBar: false

    MinecraftHeader {
        views: root.views
        model: root.model
        onCreateRequested: root.edit("")
        onAccountsRequested: root.tab = "Accounts"
    }
    NavTabs {
        tabs: [{value: "Instances", label: "Instances", symbol: "square.stack.3d.up.fill"},
               {value: "Mods", label: "Mods", symbol: "puzzlepiece.extension.fill"},
               {value: "Accounts", label: "Accounts", symbol: "person.2.fill"},
               {value: "Settings", label: "Settings", symbol: "gearshape.fill"}]
        selection: root.tab
        onSelected: value => root.tab = value
    }
    Lazy {
        Layout.fillWidth: true
        active: root.tab === "Instances"

        InstanceList {
            views: root.views
            onEditRequested: instanceId => root.edit(instanceId)
        }
    }
    Lazy {
        Layout.fillWidth: true
        active: root.tab === "Mods"

        MinecraftModsView {
            views: root.views.mods
            viewport: root
        }
    }
    Lazy {
        Layout.fillWidth: true
        active: root.tab === "Accounts"

        AccountsListView {
            views: root.views.accounts
            gameId: "minecraft"
        }
    }
    Lazy {
        Layout.fillWidth: true
        active: root.tab === "Settings"

        MinecraftSettingsView { views: root.views }
    }
    Sheet {
        id: editor

        property string instanceId

        InstanceEditor {
            views: root.views
            instanceId: editor.instanceId
            onCloseRequested: editor.close()
        }
    }
    Alert {
        message: root.model.error
        onDismissed: root.model.clearError()
    }
}
