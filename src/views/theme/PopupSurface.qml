import QtQuick
import Oryn.Theme

Rectangle {
    id: root

    radius: 10
    color: Theme.surfaceHi
    border.color: Theme.brighter(color, 0.08)

    Shadow {
        radius: root.radius
        color: Theme.alpha("black", 0.45)
    }
}
