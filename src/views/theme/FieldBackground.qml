import QtQuick
import Oryn.Theme

Rectangle {
    property bool focused: false

    radius: 10
    color: Theme.surfaceHi
    border.width: focused ? 1 : 0
    border.color: Theme.alpha(Theme.accent, 0.6)
}
