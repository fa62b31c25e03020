import QtQuick
import QtQuick.Layouts
import Oryn.Theme

// A save or a backup; its children follow its two lines.
Card {
    default property alias trailing: row.data
    property alias symbol: icon.symbol
    property alias accent: icon.color
    property alias title: heading.text
    property alias detail: line.text

    content: RowLayout {
        id: row
        spacing: 14

        Icon {
            id: icon
            Layout.preferredWidth: 28
            size: 16
        }
        ColumnLayout {
            spacing: 3

            PlainText {
                id: heading
                Layout.fillWidth: true
                size: 13.5
                weight: Font.DemiBold
            }
            PlainText {
                id: line
                Layout.fillWidth: true
                size: 12
                color: Theme.muted
            }
        }
    }
}
