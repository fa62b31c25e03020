pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Oryn.Theme

// Picks one of many; unlike a menu it creates only the rows in sight.
Pressable {
    id: root

    // Entries with `value` and `label`, or texts that are both.
    property var options: []
    property var selection
    property string placeholder

    signal selected(var value)

    readonly property var entries: Array.from(options, option => ({value: option.value ?? option, label: option.label ?? option}))
    readonly property int currentIndex: entries.findIndex(entry => entry.value === selection)

    function choose(index: int) {
        popup.close()
        if (entries[index])
            selected(entries[index].value)
    }

    text: entries[currentIndex]?.label ?? placeholder
    leftPadding: 12
    rightPadding: 32
    verticalPadding: 9
    opacity: enabled ? 1 : 0.45
    onClicked: popup.visible = !popup.visible

    Accessible.role: Accessible.ComboBox
    Keys.onDownPressed: popup.open()

    contentItem: IconLabel {
        text: root.text
        color: root.currentIndex < 0 ? Theme.faint : Theme.text
    }
    indicator: Icon {
        x: root.width - width - 10
        y: Math.round((root.height - height) / 2)
        symbol: "chevron.up.chevron.down"
        size: 11
        bold: true
        color: Theme.muted
    }
    background: FieldBackground { implicitWidth: 120 }

    MenuPanel {
        id: popup
        opener: root
        opening: Qt.rect(0, -4, root.width, root.height + 8)
        width: Math.max(root.width, 220)
        fullHeight: Math.min(root.entries.length, 10) * 28 + topPadding + bottomPadding
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
        onOpened: {
            list.currentIndex = root.currentIndex
            list.positionViewAtIndex(root.currentIndex, ListView.Center)
        }

        contentItem: ScrollList {
            id: list
            focus: true
            model: popup.visible ? root.entries.length : 0
            highlightMoveDuration: 0

            delegate: MenuEntry {
                required property int index

                width: list.width
                leftPadding: 32
                text: root.entries[index]?.label ?? ""
                symbol: index === root.currentIndex ? "checkmark" : ""
                highlighted: (hovered && popup.pointerMoved) || ListView.isCurrentItem
                onTriggered: root.choose(index)
            }
        }
    }
}
