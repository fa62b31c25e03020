import QtQuick
import QtQuick.Layouts

// A titled card of rows.
ColumnLayout {
    default property alias content: card.content
    property alias title: label.text
    property alias padding: card.padding

    spacing: 10

    SectionLabel { id: label }
    Card { id: card }
}
