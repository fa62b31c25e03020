import QtQuick
import QtQuick.Layouts
import Oryn.Theme

Pressable {
    id: root

    property string symbol
    property color color: Theme.text
    property color fill: Theme.surfaceHi
    property bool opensMenu: false

    horizontalPadding: 12
    verticalPadding: 7
    radius: height / 2
    opacity: enabled ? 1 : 0.4

    Accessible.role: opensMenu ? Accessible.ButtonMenu : Accessible.Button

    contentItem: RowLayout {
        spacing: 6

        IconLabel {
            Layout.fillWidth: true
            symbol: root.symbol
            text: root.text
            size: 12
            weight: Font.DemiBold
            color: root.color
        }
        Icon {
            visible: root.opensMenu
            symbol: "chevron.down"
            size: 9
            bold: true
            color: root.color
        }
    }
    background: Rectangle {
        radius: root.radius
        color: Theme.brighter(root.fill, root.hovered && root.enabled ? 0.06 : 0)
    }
}
