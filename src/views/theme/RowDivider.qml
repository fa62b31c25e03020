import QtQuick
import QtQuick.Layouts
import Oryn.Theme

Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Theme.stroke
}
