import QtQuick
import Oryn.Theme

Rectangle {
    property real innerRadius

    anchors.fill: parent
    anchors.margins: -3
    z: 1
    radius: innerRadius + 3
    color: "transparent"
    border.width: 2
    border.color: Theme.alpha(Theme.text, 0.7)
}
