import QtQuick

// The "…" of a row.
IconButton {
    id: root

    property alias menu: opener.menu
    readonly property bool menuOpen: opener.instance?.isOpen ?? false

    symbol: "ellipsis"
    bold: true
    onClicked: opener.openBelow(root)

    Accessible.role: Accessible.ButtonMenu
    Accessible.name: tip || "More"

    MenuOpener { id: opener }
}
