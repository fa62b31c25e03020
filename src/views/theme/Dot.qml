import QtQuick
import Oryn.Theme

Rectangle {
    property real size: 7

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Theme.accent
}
