import QtQuick
import QtQuick.Templates as T
import Oryn.Theme

// A text editor of several lines.
FieldBackground {
    id: root

    property alias text: area.text
    property real size: 12
    property bool mono: true

    implicitWidth: 320
    implicitHeight: 160
    focused: area.activeFocus
    onActiveFocusChanged: if (activeFocus) area.forceActiveFocus()

    Flickable {
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        T.ScrollBar.vertical: ThinScrollBar {}
        T.TextArea.flickable: T.TextArea {
            id: area
            implicitWidth: contentWidth + 2 * padding
            implicitHeight: contentHeight + 2 * padding
            padding: 8
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font: Theme.font(root.size, Font.Normal, root.mono)
            color: Theme.text
            selectionColor: Theme.accent
            selectedTextColor: Theme.onAccent
            selectByMouse: true

            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
        }
    }
}
