import QtQuick
import QtQuick.Layouts
import Oryn.Theme

// A row that scrolls sideways, without a scroll bar.
ScrollList {
    readonly property Item focusedItem: Window.activeFocusItem

    Layout.fillWidth: true
    orientation: ListView.Horizontal
    spacing: 14
    onFocusedItemChanged: TabOrder.followLayout(contentItem)
}
