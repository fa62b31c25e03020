import QtQuick
import Oryn.Shell
import Oryn.Theme

Item {
    id: root

    required property ShellViews views
    readonly property WindowModel model: views.window

    height: 52

    // Where the title bar is hidden, this bar moves the window.
    MouseArea {
        anchors.fill: parent
        enabled: root.views.isMac
        onPressed: root.Window.window.startSystemMove()
    }
    Row {
        x: 20
        height: parent.height
        spacing: 16

        Pressable {
            anchors.verticalCenter: parent.verticalCenter
            tip: "All games"
            radius: 6
            contentItem: OrynLockup {}
            onClicked: root.model.selection = "__home"
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: 20
            color: Theme.stroke
        }
        Breadcrumb {
            objectName: "breadcrumb"
            anchors.verticalCenter: parent.verticalCenter
            crumbs: root.model.crumbs
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        RunningIndicator { model: root.model }
        Loader {
            visible: root.model.showsRoblox
            active: root.model.showsRoblox
            Component.onCompleted: setSource("AccountSwitcher.qml", {views: root.views})
        }
    }
}
