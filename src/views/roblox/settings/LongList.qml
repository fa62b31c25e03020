import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Settings
import Oryn.Theme

// A list that scrolls with the page around it. It is as high as all its rows, but makes only those near the viewport.
// Its child is the delegate, a LongListRow.
Item {
    id: root

    required property RowWindow source
    required property int rowHeight
    // Stands in for the rows unless it is empty.
    property alias emptyText: hint.text
    default property alias delegate: repeater.delegate

    // Beyond each edge, so that Tab always finds a next row.
    readonly property int spareRows: 3
    // Null until the list has been put into the page.
    readonly property Flickable page: {
        let item = parent
        while (item && !(item instanceof Flickable))
            item = item.parent
        return item as Flickable
    }
    readonly property real scrolled: page ? page.contentY : 0
    readonly property real viewportHeight: page ? page.height : 0

    function followPage() {
        if (!page)
            return
        const hidden = page.contentY - mapToItem(page.contentItem, 0, 0).y
        source.show(Math.floor(hidden / rowHeight) - spareRows, Math.ceil(page.height / rowHeight) + 2 * spareRows + 1)
    }

    Layout.fillWidth: true
    implicitHeight: hint.text !== "" ? hint.implicitHeight + 36 : Math.max(0, source.total * rowHeight - 1)
    onScrolledChanged: followPage()
    onViewportHeightChanged: followPage()
    Component.onCompleted: followPage()

    children: [
        PlainText {
            id: hint
            anchors.centerIn: parent
            visible: text !== ""
            size: Theme.callout
            color: Theme.faint
        },
        Repeater {
            id: repeater
            model: root.source.rows
        }
    ]
}
