import QtQuick
import Oryn.Theme

// A capsule that opens a menu.
Pressable {
    id: root

    property string symbol
    property alias menu: opener.menu

    horizontalPadding: 12
    verticalPadding: 8
    radius: height / 2
    onClicked: opener.openBelow(root)

    Accessible.role: Accessible.ButtonMenu
    Accessible.name: text || "More"

    contentItem: IconLabel {
        symbol: root.symbol
        text: root.text
        size: 12.5
        weight: Font.DemiBold
    }
    background: Rectangle {
        radius: root.radius
        color: Theme.brighter(Theme.surfaceHi, root.hovered ? 0.06 : 0)
    }

    MenuOpener { id: opener }
}
