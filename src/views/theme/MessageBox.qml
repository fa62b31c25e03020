import QtQuick
import QtQuick.Layouts
import Oryn.Theme

// A title and a message above its children and a row of `buttons`.
Modal {
    id: root

    default property alias content: body.data
    property alias buttons: buttonRow.data
    property string title
    property string message

    contentWidth: Math.max(340, buttonRow.implicitWidth)
    contentHeight: implicitContentHeight
    padding: 20

    contentItem: ColumnLayout {
        spacing: 8

        Accessible.role: Accessible.Dialog
        Accessible.name: root.title

        PlainText {
            Layout.fillWidth: true
            text: root.title
            size: 15
            weight: Font.Bold
            wrap: true
            maximumLineCount: 4
        }
        ScrollPage {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 360)
            visible: root.message !== ""
            padding: 0

            PlainText {
                Layout.fillWidth: true
                text: root.message
                color: Theme.muted
                wrap: true
            }
        }
        ColumnLayout { id: body }
        RowLayout {
            id: buttonRow
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 8
            spacing: 8
        }
    }
}
