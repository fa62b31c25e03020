import QtQuick
import QtQuick.Templates as T
import Oryn.Theme

T.ScrollBar {
    id: root

    implicitWidth: 10
    implicitHeight: 10
    padding: 2
    minimumSize: 0.06
    hoverEnabled: true
    visible: policy !== T.ScrollBar.AlwaysOff && size > 0 && size < 1

    contentItem: Rectangle {
        radius: 3
        color: Theme.alpha("white", root.pressed || root.hovered ? 0.32 : 0.14)
    }
}
