import QtQuick
import QtQuick.Layouts
import Oryn.Theme

// A row that scrolls sideways, without a scroll bar.
ScrollList {
    Layout.fillWidth: true
    orientation: ListView.Horizontal
    spacing: 14
}
