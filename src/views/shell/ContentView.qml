import QtQuick
import Oryn.Shell

Item {
    id: root

    required property ShellViews views

    Rail {
        id: rail
        height: parent.height
        model: root.views.window
    }
    TopBar {
        id: topBar
        anchors.left: rail.right
        anchors.right: parent.right
        views: root.views
    }
    PagePanel {
        anchors.left: rail.right
        anchors.right: parent.right
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        views: root.views
    }
}
