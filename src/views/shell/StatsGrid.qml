pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Theme

// Facts, two to a row. A single pair that is too wide for one row takes two.
Item {
    id: root

    required property var stats
    readonly property real pairWidth: facts.count === 2
        ? facts.itemAt(0).implicitWidth + grid.columnSpacing + facts.itemAt(1).implicitWidth
        : 0

    implicitHeight: grid.implicitHeight

    GridLayout {
        id: grid
        width: Math.min(implicitWidth, root.width)
        columns: root.pairWidth > root.width ? 1 : 2
        columnSpacing: 18
        rowSpacing: 8

        Repeater {
            id: facts
            model: root.stats.length

            Item {
                id: fact

                required property int index

                Layout.fillWidth: true
                Layout.minimumWidth: Math.min(implicitWidth, 80)
                implicitWidth: value.x + Math.ceil(value.implicitWidth)
                implicitHeight: value.implicitHeight

                PlainText {
                    id: label
                    text: root.stats[fact.index].label + ":"
                    size: 12.5
                    color: Theme.alpha("white", 0.55)
                }
                PlainText {
                    id: value
                    objectName: "stat-" + root.stats[fact.index].label
                    x: Math.ceil(label.width) + 4
                    width: fact.width - x
                    text: root.stats[fact.index].value
                    size: 12.5
                    weight: Font.Medium
                    color: "white"
                }
            }
        }
    }
}
