import QtQuick

// Opens `menu`, which is made at first use: a list has a menu for every row, and most are never opened.
QtObject {
    property Component menu
    property AppMenu instance

    function openAt(item: Item, x: real, y: real) {
        instance = instance ?? menu.createObject(item, {shown: false}) as AppMenu
        instance.popup(item, x, y)
    }

    function openBelow(item: Item) {
        openAt(item, 0, item.height + 4)
    }
}
