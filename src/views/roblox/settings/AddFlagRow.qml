import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Settings
import Oryn.Theme

RowLayout {
    id: root

    required property FastFlagsModel model
    readonly property bool canAdd: model.canAdd(newKey.text)

    function add() {
        if (!canAdd)
            return
        model.add(newKey.text, newValue.text)
        newKey.clear()
        newValue.clear()
    }

    spacing: 8

    Field {
        id: newKey
        Layout.fillWidth: true
        placeholderText: "FFlagName"
        onAccepted: root.add()
    }
    Field {
        id: newValue
        implicitWidth: 140
        placeholderText: "Value"
        maximumLength: 2147483647
        onAccepted: root.add()
    }
    PillButton {
        symbol: "plus"
        tip: "Add flag"
        kind: PillButton.Primary
        accent: Theme.robloxAccent
        enabled: root.canAdd
        onClicked: root.add()
    }
}
