import QtQuick
import QtQuick.Layouts
import Oryn.Theme

// An entry of the sidebar, led by its `symbol` or else by the icon of its `game`.
Pressable {
    id: root

    property bool selected: false
    property int count: 0
    property bool warn: false
    property alias symbol: icon.symbol
    property alias symbolColor: icon.color
    property var game

    Layout.fillWidth: true
    implicitHeight: 32
    horizontalPadding: 10
    radius: 8

    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected

    contentItem: RowLayout {
        spacing: 10

        Icon {
            id: icon
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            visible: symbol !== ""
            size: 12
            color: Theme.muted
        }
        AccountGameIcon {
            visible: root.symbol === ""
            game: root.game
            size: 20
        }
        PlainText {
            Layout.fillWidth: true
            text: root.text
            weight: root.selected ? Font.DemiBold : Font.Medium
            color: root.selected ? Theme.text : Theme.muted
        }
        Dot {
            visible: root.warn
            color: Theme.danger
        }
        PlainText {
            text: root.count
            size: 11.5
            weight: Font.DemiBold
            color: Theme.faint
        }
    }
    background: Rectangle {
        visible: root.selected || root.hovered
        radius: root.radius
        color: root.selected ? Theme.accentSoft : Theme.surface
    }
}
