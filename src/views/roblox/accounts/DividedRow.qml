import QtQuick
import QtQuick.Layouts
import Oryn.Theme

// A Repeater's delegate inside a card: its children side by side, under a divider unless it is the first.
ColumnLayout {
    id: root

    default property alias content: row.data
    required property int index
    property real verticalPadding: 10

    spacing: 0

    RowDivider { visible: root.index > 0 }
    RowLayout {
        id: row
        Layout.margins: 10
        Layout.topMargin: root.verticalPadding
        Layout.bottomMargin: root.verticalPadding
        spacing: 12
    }
}
