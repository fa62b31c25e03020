import QtQuick
import Oryn.Theme

// Keeps its place in a LookGrid, and builds its one child once that comes near.
Lazy {
    required property LookGrid grid
    required property int index
    required property var entry

    visible: true
    width: grid.cellWidth
    active: Math.floor(index / grid.columns) * (height + grid.spacing) < grid.reach
}
