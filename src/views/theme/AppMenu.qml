import QtQuick
import QtQuick.Templates as T

// Holds MenuEntry, MenuDivider and MenuHeader items, Repeaters of them, and further AppMenus with a `title`.
T.Menu {
    id: root

    // As a submenu: whether its entry is there, and that entry's symbol.
    property bool shown: true
    property string symbol

    readonly property FocusReturn focusReturn: FocusReturn { popup: root }
    readonly property var entries: Array.from({length: count}, (_, index) => itemAt(index))
    readonly property bool hasSymbols: entries.some(entry => entry?.shown && entry.symbol)

    implicitWidth: Math.min(420, Math.max(160, ...entries.map(entry => entry?.shown ? entry.implicitWidth : 0))) + 10
    implicitHeight: implicitContentHeight + 10
    margins: 8
    padding: 5
    overlap: 4

    delegate: MenuEntry {}
    contentItem: ScrollList {
        implicitHeight: contentHeight
        model: root.contentModel
        currentIndex: root.currentIndex
        interactive: contentHeight > height
        keyNavigationEnabled: false
    }
    background: PopupSurface {}
}
