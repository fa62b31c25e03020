import QtQuick
import Oryn.Theme

// Roblox's pictures of avatars and items are transparent, so they stand on a surface.
Rectangle {
    id: root

    property alias url: picture.url

    color: Theme.surfaceHi

    RemoteImage {
        id: picture
        anchors.fill: parent
        radius: root.radius
    }
}
