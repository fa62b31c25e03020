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

    function openAt(item: Item, x: real, y: real) {
        instance = instance ?? menu.createObject(item, {shown: false}) as AppMenu
        let control = item
        while (control && !(control instanceof Pressable))
            control = control.parent
        root.control = control as Pressable
        instance.popup(item, x, y, root.control)
    }

    // Below a menu button, which closes its menu when it is clicked again.
    function openBelow(item: Item) {
        if (instance?.isOpen)
            instance.close()
        else
            openAt(item, 0, item.height + 4)
    }
}
