import QtQuick
import QtQuick.Templates as T
import Oryn.Theme

T.TextField {
    id: root

    property real size: Theme.body
    property bool mono: false

    implicitWidth: 200
    implicitHeight: Math.ceil(placeholder.implicitHeight) + topPadding + bottomPadding
    leftPadding: 12
    rightPadding: 12
    topPadding: 9
    bottomPadding: 9
    verticalAlignment: TextInput.AlignVCenter
    font: Theme.font(size, Font.Normal, mono)
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.onAccent
    selectByMouse: true
    opacity: enabled ? 1 : 0.45

    Accessible.name: placeholderText

    // Return submits the field, and must not reach the page's default button instead.
    Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Return || event.key === Qt.Key_Enter

    background: FieldBackground { focused: root.activeFocus }

    PlainText {
        id: placeholder
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height
        visible: root.length === 0 && root.preeditText === ""
        text: root.placeholderText
        font: root.font
        color: Theme.faint
    }
}
