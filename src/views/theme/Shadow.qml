import QtQuick
import Oryn.Theme

// A shadow or a glow behind its parent.
SoftRectangle {
    anchors.fill: parent
    anchors.margins: -spread
    z: -1
    spread: 24
    color: Theme.alpha("black", 0.33)
}
