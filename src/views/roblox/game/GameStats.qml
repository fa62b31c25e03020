import QtQuick
import QtQuick.Layouts
import Oryn.Theme

Card {
    id: root

    // Entries with `label` and `value`.
    required property var stats

    RowLayout {
        spacing: 0

        Repeater {
            model: root.stats

            ColumnLayout {
                id: tile

                required property var modelData

                // The same wish for every tile makes them equally wide.
                Layout.preferredWidth: 1
                spacing: 3

                PlainText {
                    Layout.fillWidth: true
                    text: tile.modelData.label
                    size: 11
                    weight: Font.Medium
                    color: Theme.faint
                }
                PlainText {
                    Layout.fillWidth: true
                    text: tile.modelData.value
                    size: 13.5
                    weight: Font.DemiBold
                }
            }
        }
    }
}
