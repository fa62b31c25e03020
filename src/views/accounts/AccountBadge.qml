import QtQuick
import Oryn.Theme

// The look that the badges beside an account's title share.
Rectangle {
    id: root

    property alias text: label.text
    property alias symbol: icon.symbol
    property color ink

    implicitWidth: Math.ceil(row.width) + 12
    implicitHeight: Math.ceil(label.implicitHeight) + 4
    radius: height / 2

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 3

        Icon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            visible: symbol !== ""
            size: 8
            color: root.ink
        }
        CapsLabel {
            id: label
            size: 9
            tracking: 0.6
            color: root.ink
        }
    }
}
