import QtQuick

// Opens `menu`, which is made at first use: a list has a menu for every row, and most are never opened.
QtObject {
    id: root

    property Component menu
    property AppMenu instance
    // The control that opened the menu: its tip stays away while the menu is open, since it would show where the menu
    // opens, and the focus comes back to it when the menu closes.
    property Pressable control

    readonly property Binding holdsTip: Binding {
        target: root.control
        property: "tipHeld"
        value: true
        when: root.control !== null && (root.instance?.isOpen ?? false)
    }

    // At the point that was clicked in `item`.
    function openAt(item: Item, x: real, y: real) {
        open(item, Qt.rect(x, y, 0, 0))
    }

    // Below a menu button, or above it where there is more room, and never over it: a click on it again closes the
    // menu.
    function openBelow(item: Item) {
        if (instance?.isOpen)
            instance.close()
        else
            open(item, Qt.rect(0, -4, item.width, item.height + 8))
    }

    function open(item: Item, opening: rect) {
        instance = instance ?? menu.createObject(item, {shown: false}) as AppMenu
        let control = item
        while (control && !(control instanceof Pressable))
            control = control.parent
        root.control = control as Pressable
        instance.popup(item, opening, root.control)
    }
}
