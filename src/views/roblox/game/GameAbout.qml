import QtQuick
import QtQuick.Layouts
import Oryn.Theme

ColumnLayout {
    id: root

    required property string description
    required property bool expandable
    property bool showFullDescription: false

    readonly property int shortLineCount: 6

    spacing: 10

    SectionLabel { text: "About" }
    Card {
        spacing: 8

        // Selectable text has no limit of lines, so it is cut off below the last one.
        Item {
            objectName: "description"
            Layout.fillWidth: true
            implicitHeight: root.showFullDescription || body.lineCount <= root.shortLineCount
                ? body.height : Math.round(body.height / body.lineCount * root.shortLineCount)
            clip: true

            SelectableText {
                id: body
                width: parent.width
                text: root.description
                size: 12.5
                color: Theme.muted
                wrapMode: TextEdit.Wrap
            }
        }
        PillButton {
            visible: root.expandable
            kind: PillButton.Ghost
            text: root.showFullDescription ? "Show less" : "Show more"
            onClicked: root.showFullDescription = !root.showFullDescription
        }
    }
}
