import Qt.labs.platform
import Oryn.Shell

MenuBar {
    id: root

    required property WindowModel model

    Menu {
        title: "Oryn"

        MenuItem {
            text: "About Oryn"
            role: MenuItem.AboutRole
            onTriggered: root.model.selection = "__settings"
        }
        MenuItem {
            text: "Refresh Library"
            role: MenuItem.ApplicationSpecificRole
            shortcut: "Ctrl+R"
            onTriggered: root.model.refresh()
        }
    }
}
