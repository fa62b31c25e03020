import QtQuick
import QtQuick.Layouts
import Oryn.Theme

// Its children are the trailing controls.
Item {
    id: root

    default property alias trailing: controls.data
    property alias symbol: icon.symbol
    property string title
    property string subtitle

    Layout.fillWidth: true
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 20

    RowLayout {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 14

        Rectangle {
            implicitWidth: 34
            implicitHeight: 34
            radius: 10
            color: Theme.surfaceHi

            Icon {
                id: icon
                anchors.centerIn: parent
                size: 14
                color: Theme.muted
            }
        }
        ColumnLayout {
            Layout.rightMargin: 16
            spacing: 2

            PlainText {
                Layout.fillWidth: true
                text: root.title
                size: 13.5
                weight: Font.DemiBold
            }
            PlainText {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.subtitle
                size: 12
                color: Theme.muted
                wrap: true
            }
        }
        RowLayout {
            id: controls
            Layout.fillWidth: false
            spacing: 10
        }
    }
}
