import QtQuick

// Opens `menu`, which is made at first use: a list has a menu for every row, and most are never opened.
QtObject {
    property Component menu
    property AppMenu instance

    function openAt(item: Item, x: real, y: real) {
        instance = instance ?? menu.createObject(item, {shown: false}) as AppMenu
        // The tip of the control that opens the menu shows where the menu opens, and would cover its first entries;
        // one that is still waiting out its delay would come up over the open menu.
        for (let control = item; control; control = control.parent) {
            if (control instanceof Pressable) {
                (control as Pressable).putAwayTip()
                break
            }
        }
        instance.popup(item, x, y)
    }

    function openBelow(item: Item) {
        openAt(item, 0, item.height + 4)
    }
}
