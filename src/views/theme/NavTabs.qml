pragma ComponentBehavior: Bound

import QtQuick
import Oryn.Theme

Rectangle {
    id: root

    // Entries with `value`, `label` and `symbol`.
    property var tabs: []
    property var selection

    signal selected(var value)

    readonly property int currentIndex: tabs.findIndex(tab => tab.value === selection)
    readonly property Item currentTab: buttons.count > currentIndex ? buttons.itemAt(currentIndex) : null

    // Left and Right go from tab to tab and pick the one that they reach, so that the bar is one Tab stop: its current
    // tab.
    function step(from: int, offset: int) {
        const to = from + offset
        if (to < 0 || to >= buttons.count)
            return
        highlight.slides = true
        buttons.itemAt(to).forceActiveFocus(Qt.TabFocusReason)
        selected(tabs[to].value)
    }

    implicitWidth: row.width + 8
    implicitHeight: row.height + 8
    radius: height / 2
    color: Theme.surface
    border.color: Qt.tint(color, Theme.stroke)

    Accessible.role: Accessible.PageTabList

    Rectangle {
        id: highlight

        // Only a click slides it; the first layout doesn't.
        property bool slides: false

        visible: root.currentTab !== null
        x: row.x + (root.currentTab?.x ?? 0)
        y: row.y
        width: root.currentTab?.width ?? 0
        height: row.height
        radius: height / 2
        color: Theme.accentSoft

        Behavior on x { enabled: highlight.slides; NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
        Behavior on width { enabled: highlight.slides; NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
    }
    Row {
        id: row
        x: 4
        y: 4
        spacing: 2

        Repeater {
            id: buttons
            model: root.tabs.length

            Pressable {
                id: tab

                required property int index
                readonly property var entry: root.tabs[index] ?? {}

                text: entry.label ?? ""
                horizontalPadding: 14
                verticalPadding: 7
                radius: height / 2
                // Also the one that the focus is on, since Tab goes on only from a Tab stop.
                focusPolicy: activeFocus || index === Math.max(root.currentIndex, 0) ? Qt.TabFocus : Qt.NoFocus
                onClicked: {
                    highlight.slides = true
                    root.selected(entry.value)
                }

                Keys.onLeftPressed: root.step(index, -1)
                Keys.onRightPressed: root.step(index, 1)

                Accessible.role: Accessible.PageTab
                Accessible.selected: index === root.currentIndex

                contentItem: IconLabel {
                    symbol: tab.entry.symbol ?? ""
                    text: tab.text
                    weight: Font.DemiBold
                    color: tab.index === root.currentIndex ? Theme.accent : Theme.muted
                }
            }
        }
    }
}
