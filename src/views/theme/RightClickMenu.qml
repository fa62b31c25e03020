import QtQuick

// Gives its parent a context menu, which the Menu key opens too while the focus is on the parent.
MouseArea {
    id: root

    property alias menu: opener.menu

    anchors.fill: parent
    acceptedButtons: Qt.RightButton
    cursorShape: undefined
    onPressed: mouse => opener.openAt(root, mouse.x, mouse.y)

    MenuOpener { id: opener }
    Shortcut {
        enabled: root.parent?.activeFocus ?? false
        sequences: ["Menu", "Shift+F10"]
        onActivated: opener.openBelow(root)
    }
}
