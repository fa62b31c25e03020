import QtQuick
import Oryn.Theme

TextEdit {
    property real size: Theme.body
    property int weight: Font.Normal
    property bool mono: false

    readOnly: true
    selectByMouse: true
    textFormat: TextEdit.PlainText
    font: Theme.font(size, weight, mono)
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.onAccent

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
