import QtQuick
import QtQuick.Layouts
import Oryn.Theme

// A row of one of the server cards, below a divider unless it is the first. Its children stand in a RowLayout.
Item {
    id: root

    default property alias content: row.data
    required property int index
    property alias spacing: row.spacing

    Layout.fillWidth: true
    implicitHeight: row.y + row.implicitHeight + 8

    RowDivider {
        width: root.width
        visible: root.index > 0
    }
    RowLayout {
        id: row
        x: 10
        y: root.index > 0 ? 9 : 8
        width: root.width - 20
        spacing: 8
    }
}
