import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Settings
import Oryn.Theme

LongListRow {
    id: root

    required property FastFlagsModel editor

    SelectableText {
        Layout.fillWidth: true
        Layout.maximumHeight: root.height
        clip: contentWidth > width || lineCount > 1
        text: root.name
        size: 12
        mono: true
    }
    Field {
        objectName: "flagValue"
        implicitWidth: 140
        horizontalAlignment: TextInput.AlignRight
        // The default would cut off a long list of values at its first edit.
        maximumLength: 2147483647
        text: root.detail
        onTextEdited: root.editor.edit(root.name, text)

        Accessible.name: root.name
    }
    IconButton {
        symbol: "xmark"
        tip: "Remove flag"
        side: 26
        size: 11
        bold: true
        color: hovered ? Theme.danger : Theme.faint
        fill: "transparent"
        onClicked: root.editor.remove(root.name)
    }
}
