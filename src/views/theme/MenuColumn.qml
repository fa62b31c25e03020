import QtQuick

// The entries of an AppMenu, and which of them is selected.
Column {
    id: root

    readonly property var entries: Array.from(children).filter(child => child.shown)
    readonly property bool hasSymbols: entries.some(entry => entry.symbol)
    readonly property real widest: Math.max(0, ...entries.map(entry => entry.implicitWidth))
    property Item selected
    // Until it has, an entry under the pointer isn't pointed at: it only came up there.
    property bool pointerMoved: true

    // An entry was chosen, here or in a submenu.
    signal finished

    function select(entry: Item) {
        selected = entry
        entry.forceActiveFocus()
    }

    function step(offset: int) {
        const usable = entries.filter(entry => entry.enabled && entry.triggered).sort((a, b) => a.y - b.y)
        const from = usable.includes(selected) ? usable.indexOf(selected) : offset > 0 ? -1 : 0
        if (usable.length > 0)
            select(usable[(from + offset + usable.length) % usable.length])
    }

    Accessible.role: Accessible.PopupMenu
    Keys.onDownPressed: step(1)
    Keys.onUpPressed: step(-1)
    Keys.onTabPressed: step(1)
    Keys.onBacktabPressed: step(-1)
}
