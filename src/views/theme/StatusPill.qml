import QtQuick
import Oryn.Theme

Item {
    property alias text: label.text
    property alias color: dot.color

    implicitWidth: label.x + Math.ceil(label.implicitWidth) + 10
    implicitHeight: Math.ceil(label.implicitHeight) + 10

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.surfaceHi
    }
    Dot {
        id: dot
        x: 10
        anchors.verticalCenter: parent.verticalCenter
    }
    PlainText {
        id: label
        x: dot.x + dot.width + 6
        width: parent.width - x - 10
        height: parent.height
        size: 12
        weight: Font.DemiBold
    }
}
