import QtQuick
import QtQuick.Layouts

// Takes the free width of a RowLayout, or the free height of a ColumnLayout.
Item {
    Layout.fillWidth: parent instanceof RowLayout
    Layout.fillHeight: parent instanceof ColumnLayout
}
