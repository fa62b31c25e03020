import QtQuick
import QtQuick.Layouts
import Oryn.Theme

// Its children are stacked in a ColumnLayout.
Rectangle {
    id: root

    default property alias content: column.data
    property real padding: 14
    property alias spacing: column.spacing

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    radius: 14
    color: Theme.surface
    border.color: Qt.tint(color, Theme.stroke)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: root.padding
        spacing: 0
    }
}
