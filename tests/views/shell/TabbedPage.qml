import QtQuick
import Oryn.Theme

// What the window sees of the Roblox page, and a field that shows whether the page was made afresh.
Column {
    id: root

    required property QtObject views
    property string tab: "Home"

    ChipPicker {
        objectName: "tabs"
        options: ["Home", "Accounts", "FastFlags"]
        selection: root.tab
        onSelected: value => root.tab = value
    }
    Field { objectName: "draft" }
}
