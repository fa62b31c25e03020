pragma ComponentBehavior: Bound

import QtQuick
import Oryn.Theme

Rectangle {
    id: root

    // Entries with `value` and `label`, or texts that are both.
    property var options: []
    property var selection
    property color accent: Theme.accent

    signal selected(var value)

    readonly property int currentIndex: Array.from(options, option => option.value ?? option).indexOf(selection)

    // Left and Right go from chip to chip and pick the one that they reach, so that the picker is one Tab stop: its
    // current chip.
    function step(from: int, offset: int) {
        const to = from + offset
        if (to < 0 || to >= chips.count)
            return
        chips.itemAt(to).forceActiveFocus(Qt.TabFocusReason)
        selected(options[to].value ?? options[to])
    }

    implicitWidth: row.width + 6
    implicitHeight: row.height + 6
    radius: height / 2
    color: Theme.surfaceHi
    opacity: enabled ? 1 : 0.45

    Row {
        id: row
        x: 3
        y: 3
        spacing: 2

        Repeater {
            id: chips
            // By count, so that a label that changes doesn't take the focus from its chip.
            model: root.options.length

            Pressable {
                id: chip

                required property int index
                readonly property var option: root.options[index] ?? ""
                readonly property var value: option.value ?? option
                readonly property bool current: value === root.selection

                text: option.label ?? option
                horizontalPadding: 10
                verticalPadding: 6
                radius: height / 2
                // Also the one that the focus is on, since Tab goes on only from a Tab stop.
                focusPolicy: activeFocus || index === Math.max(root.currentIndex, 0) ? Qt.TabFocus : Qt.NoFocus
                onClicked: root.selected(value)

                Accessible.role: Accessible.RadioButton
                Accessible.checked: current
                Keys.onLeftPressed: root.step(index, -1)
                Keys.onRightPressed: root.step(index, 1)

                contentItem: IconLabel {
                    text: chip.text
                    size: 12
                    weight: Font.DemiBold
                    color: chip.current ? Theme.onAccent : Theme.muted
                }
                background: Rectangle {
                    radius: chip.radius
                    color: root.accent
                    opacity: chip.current ? 1 : 0

                    Behavior on opacity { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
                }
            }
        }
    }
}
