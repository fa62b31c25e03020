import QtQuick
import Oryn.Theme

IconButton {
    property bool selected: false

    side: 42
    size: 15
    radius: 12
    color: selected ? Theme.accent : hovered ? Theme.text : Theme.muted
    fill: selected ? Theme.accentSoft : hovered ? Theme.surface : "transparent"

    Accessible.selected: selected
}
