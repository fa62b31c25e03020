pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Home
import Oryn.Theme

// The frame of every Roblox page: the header, the tabs, and a tab or an experience below them.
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
    onPlaceIdChanged: {
        loadPage()
        scroller.contentY = 0
    }
    Component.onCompleted: loadPage()

    ScrollPage {
        id: scroller
        objectName: "robloxScroller"
        anchors.fill: parent
        maximumWidth: Theme.pageWidth
        showsScrollBar: false

        RobloxHeader {
            model: root.model
            onStopRequested: confirmStop.ask(null)
        }
        NavTabs {
            tabs: root.tabs
            selection: root.tab
            onSelected: tab => root.tab = tab
        }
        ViewLoader {
            id: page
            Layout.fillWidth: true
            registry: root.views.registry
        }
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
