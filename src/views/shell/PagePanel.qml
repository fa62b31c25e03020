import QtQuick
import Oryn.Shell
import Oryn.Theme

// Shows the selected page, which exists only while it is selected.
Rectangle {
    id: root

    required property ShellViews views
    readonly property WindowModel model: views.window
    readonly property real cornerRadius: 16
    // The Roblox page's tab goes both ways between the page and the window.
    readonly property var page: loader.item
    readonly property string pageTab: loader.name === "roblox" ? page?.tab ?? "" : ""
    readonly property string windowTab: model.robloxTab

    function loadPage() {
        if (loader.name === model.selection)
            return
        loader.name = ""
        loader.properties = model.showsRoblox ? {tab: model.robloxTab} : {}
        loader.name = model.selection
    }

    color: Theme.bg
    clip: true
    onPageTabChanged: if (pageTab !== "") model.robloxTab = pageTab
    onWindowTabChanged: if (pageTab !== "") page.tab = windowTab
    Component.onCompleted: loadPage()

    Connections {
        target: root.model

        function onRouteChanged() { root.loadPage() }
    }
    ViewLoader {
        id: loader
        anchors.fill: parent
        registry: root.views.registry
        // The keyboard that opened the page goes on from its first control.
        onLoaded: if (Input.keyboard) focusFirst.restart()
    }
    // Once the page has laid out its controls.
    Timer {
        id: focusFirst
        interval: 0
        onTriggered: TabOrder.focusFirst(loader.item)
    }

    // Items clip only to rectangles, so the round corner is painted over the page: a quarter of a thick ring.
    Item {
        width: root.cornerRadius
        height: width
        clip: true

        Rectangle {
            x: -root.cornerRadius
            y: x
            width: 4 * root.cornerRadius
            height: width
            radius: width / 2
            color: "transparent"
            border.width: root.cornerRadius
            border.color: Theme.chrome
        }
    }
    Rectangle {
        width: parent.width + radius
        height: parent.height + radius
        radius: root.cornerRadius
        color: "transparent"
        border.color: Theme.stroke
    }
}
