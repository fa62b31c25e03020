import QtQuick
import QtQuick.Layouts
import Oryn.Theme

// The top of a game's page: its icon, its name above a line of facts, and then its children, such as a Play button.
RowLayout {
    id: root

    // A GameInfo.
    required property var game
    property string title: game.name
    // Entries with `text` and `symbol`.
    property var facts: []
    property bool running: false

    spacing: 18

    GameIcon {
        game: root.game
        size: 76
        radius: 18

        Rectangle {
            anchors.fill: parent
            radius: 18
            color: "transparent"
            border.color: Theme.stroke
        }
    }
    ColumnLayout {
        spacing: 8

        PlainText {
            Layout.fillWidth: true
            text: root.title
            size: 26
            weight: Font.Bold
        }
        RowLayout {
            Layout.fillWidth: false
            // As tall as the pill, so that nothing moves when it appears.
            Layout.minimumHeight: pill.implicitHeight
            spacing: 16

            Repeater {
                model: root.facts

                IconLabel {
                    required property var modelData

                    symbol: modelData.symbol
                    text: modelData.text
                    size: 12.5
                    weight: Font.Medium
                    color: Theme.muted
                }
            }
            StatusPill {
                id: pill
                visible: root.running
                text: "Running"
                color: Theme.success
            }
        }
    }
}
