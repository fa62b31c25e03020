import QtQuick

// Scrolls `view` so that the item which the keyboard has reached can be seen.
QtObject {
    required property Flickable view
    readonly property Item focused: view.Window.activeFocusItem

    function holds(item: Item): bool {
        return item !== null && (item.parent === view.contentItem || holds(item.parent))
    }

    function overshoot(start: real, length: real, room: real): real {
        const margin = 8
        return length > room ? 0 : Math.min(start - margin, Math.max(0, start + length + margin - room))
    }

    onFocusedChanged: {
        if (!holds(focused))
            return
        const place = focused.mapToItem(view, 0, 0)
        if (view.contentHeight > view.height) {
            const y = view.contentY + overshoot(place.y, focused.height, view.height)
            view.contentY = Math.max(view.originY, Math.min(y, view.originY + view.contentHeight - view.height))
        }
        if (view.contentWidth > view.width) {
            const x = view.contentX + overshoot(place.x, focused.width, view.width)
            view.contentX = Math.max(view.originX, Math.min(x, view.originX + view.contentWidth - view.width))
        }
    }
}
