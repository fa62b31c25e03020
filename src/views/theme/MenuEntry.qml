import QtQuick
import QtQuick.Templates as T
import Oryn.Theme

T.AbstractButton {
    id: root

    property bool shown: true
    property string symbol
    property bool destructive: false
    property bool highlighted: activeFocus
    property bool opensMenu: false

    // Null outside a menu.
    readonly property MenuColumn column: parent as MenuColumn
    // Under a pointer that has moved since the menu opened.
    readonly property bool pointed: hovered && (column?.pointerMoved ?? true)
    readonly property color ink: !enabled ? Theme.faint : destructive ? Theme.danger : Theme.text

    signal triggered

    width: parent?.width ?? 0
    implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
    implicitHeight: 28
    visible: shown
    leftPadding: column?.hasSymbols ? 32 : 10
    rightPadding: opensMenu ? 30 : 14
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    onPointedChanged: if (pointed && enabled) column?.select(root)
    onClicked: {
        if (opensMenu)
            return
        column?.finished()
        triggered()
    }

    Accessible.role: Accessible.MenuItem
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: PlainText {
        text: root.text
        color: root.ink
    }
    background: Rectangle {
        visible: root.highlighted && root.enabled
        radius: 6
        color: Theme.alpha("white", 0.09)
    }

    Icon {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: symbol !== ""
        symbol: root.symbol
        size: 12
        color: root.ink
    }
    Icon {
        x: root.width - width - 8
        anchors.verticalCenter: parent.verticalCenter
        visible: root.opensMenu
        symbol: "chevron.right"
        size: 10
        bold: true
        color: Theme.muted
    }
}
