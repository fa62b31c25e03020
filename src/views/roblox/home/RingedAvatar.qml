import QtQuick
import Oryn.Theme

// A round avatar inside a ring whose colour tells what the user is doing.
Rectangle {
    id: root

    property alias url: picture.url
    property real size: 64
    property color ringColor: Theme.stroke
    property real ringWidth: 2.5

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Theme.surfaceHi

    RemoteImage {
        id: picture
        anchors.fill: parent
        radius: root.radius
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.color: root.ringColor
        border.width: root.ringWidth
        border.pixelAligned: false
    }
}
