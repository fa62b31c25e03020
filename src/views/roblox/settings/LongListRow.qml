import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Settings
import Oryn.Theme

// Its children stand side by side, above the line that parts it from the next row.
Item {
    id: root

    required property LongList owner
    required property string name
    required property int position
    required property string detail
    default property alias content: line.data

    y: position * owner.rowHeight
    width: owner.width
    height: owner.rowHeight - 1

    RowLayout {
        id: line
        anchors.fill: parent
        spacing: 10
    }
    RowDivider {
        y: root.height
        width: root.width
        visible: root.position < root.owner.source.total - 1
    }
}
