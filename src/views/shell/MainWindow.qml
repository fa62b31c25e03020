import QtQuick
import Oryn.Shell
import Oryn.Theme

Window {
    id: root

    required property ShellViews views

    objectName: "main"
    title: "Oryn"
    width: Math.min(1200, Screen.desktopAvailableWidth)
    height: Math.min(780, Screen.desktopAvailableHeight)
    minimumWidth: 980
    minimumHeight: 640
    color: Theme.chrome

    ContentView {
        anchors.fill: parent
        views: root.views
    }

    // On macOS the command is in the application menu; elsewhere there is no menu bar and it is only a key.
    Loader {
        Component.onCompleted: if (root.views.isMac) setSource("ApplicationMenu.qml", {model: root.views.window})
    }
    Alert {
        message: root.views.window.saveError
        onDismissed: root.views.window.dismissSaveError()
    }
    Shortcut {
        enabled: !root.views.isMac
        sequence: "Ctrl+R"
        onActivated: root.views.window.refresh()
    }
}
