pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Home
import Oryn.Theme

// The header and the tabs stay in place; the page below them scrolls by itself.
FocusScope {
    id: root

    required property RobloxViews views
    readonly property RobloxSectionModel model: views.section(root)
    property string tab: "Home"
    // The experience whose page is open in place of the tab's; empty for none.
    property string placeId

    readonly property var tabs: [
        {value: "Home", label: "Home", symbol: "house.fill", view: "RobloxHomeView"},
        {value: "Accounts", label: "Accounts", symbol: "person.2.fill", view: "RobloxAccountsView"},
        {value: "FastFlags", label: "FastFlags", symbol: "flag.fill", view: "FastFlagsView"},
        {value: "Mods", label: "Mods", symbol: "paintbrush.fill", view: "ModsView"},
        {value: "Settings", label: "Settings", symbol: "gearshape.fill", view: "RobloxSettingsView"}
    ]

    function loadPage() {
        const showsGame = placeId !== ""
        page.name = ""
        page.properties = showsGame ? {placeId: placeId} : {}
        page.name = showsGame ? "RobloxGamePage" : tabs.find(entry => entry.value === tab).view
    }

    objectName: "robloxSection"
    onTabChanged: {
        if (placeId !== "")
            placeId = ""
        else if (page.complete)
            loadPage()
    }
    onPlaceIdChanged: loadPage()
    Component.onCompleted: loadPage()

    ColumnLayout {
        id: top
        x: Math.round((root.width - width) / 2)
        y: 24
        width: Math.min(root.width, 1100) - 48
        spacing: 22

        RobloxHeader {
            model: root.model
            onStopRequested: confirmStop.ask(null)
        }
        NavTabs {
            tabs: root.tabs
            selection: root.tab
            onSelected: tab => root.tab = tab
        }
    }
    ViewLoader {
        id: page
        anchors.fill: parent
        anchors.topMargin: top.y + top.height + 8
        registry: root.views.registry
    }
    Connections {
        target: page.item
        ignoreUnknownSignals: true

        function onGameRequested(placeId: string) { root.placeId = placeId }
        function onBackRequested() { root.placeId = "" }
        function onAccountsRequested() { root.tab = "Accounts" }
    }
    ConfirmDialog {
        id: confirmStop
        title: "Quit Roblox?"
        message: "Closes every Roblox window, the main and all alts."
        action: "Quit all windows"
        onConfirmed: root.model.quitAll()
    }
    Alert {
        message: root.model.error
        action: root.model.offersSettings ? "Open Settings" : ""
        onActionChosen: root.model.openSettings()
        onDismissed: root.model.dismissError()
    }
}
