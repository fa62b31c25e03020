import QtQuick
import QtQuick.Templates as T
import Oryn.Theme

T.MenuItem {
    id: root

    // AppMenu is made of this type, so this type can't name it.
    readonly property var owner: menu
    readonly property var child: subMenu

    property bool shown: child?.shown ?? true
    property string symbol: child?.symbol ?? ""
    property bool destructive: false

    readonly property color ink: !enabled ? Theme.faint : destructive ? Theme.danger : Theme.text

    implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
    implicitHeight: shown ? 28 : 0
    visible: shown
    activeFocusOnTab: shown || activeFocus
    leftPadding: owner?.hasSymbols ? 32 : 10
    rightPadding: subMenu ? 30 : 14
    hoverEnabled: true

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: PlainText {
        text: root.text
        color: root.ink
    }
    indicator: Icon {
        x: 10
        y: Math.round((root.height - height) / 2)
        symbol: root.symbol
        size: 12
        color: root.ink
    }
    arrow: Icon {
        x: root.width - width - 8
        y: Math.round((root.height - height) / 2)
        symbol: root.subMenu ? "chevron.right" : ""
        size: 10
        bold: true
        color: Theme.muted
    }
    background: Rectangle {
        visible: root.highlighted && root.enabled
        radius: 6
        color: Theme.alpha("white", 0.09)
    }
}
