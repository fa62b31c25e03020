import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Settings
import Oryn.Theme

LongListRow {
    id: root

    required property FastFlagsModel editor

    PlainText {
        id: label
        Layout.fillWidth: true
        text: root.name
        size: 12
        mono: true
        maximumLineCount: 1

        // A name that is cut short at the value field is read whole here.
        Tip { text: label.truncated ? label.text : "" }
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
