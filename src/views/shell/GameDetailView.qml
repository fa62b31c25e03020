import QtQuick
import QtQuick.Layouts
import Oryn.Shell
import Oryn.Theme

GradientFill {
    id: root

    required property ShellViews views
    readonly property GameDetailModel model: views.gameDetail(root)
    readonly property var row: model.row
    readonly property color systemGreen: "#32D74B"
    readonly property color systemRed: "#FF453A"

    colors: [Theme.alpha(row.game.accent, 0.85), Theme.alpha(row.game.accent, 0.25), Theme.alpha("black", 0.9)]
    from: Qt.point(1, 0)
    to: Qt.point(0, 1)

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 40
        spacing: 18

        Spacer {}
        GameIcon {
            id: icon
            game: root.row.game
            size: 96

            Shadow { radius: icon.radius }
        }
        ColumnLayout {
            spacing: 6

            PlainText {
                Layout.fillWidth: true
                text: root.row.game.name
                size: 44
                weight: Font.ExtraBold
                color: "white"
            }
            PlainText {
                Layout.fillWidth: true
                text: root.row.game.tagline
                size: Theme.title3
                color: Theme.alpha("white", 0.8)
            }
            PlainText {
                text: root.row.game.developer
                size: Theme.caption
                color: Theme.alpha("white", 0.6)
            }
        }
        RowLayout {
            spacing: 12

            PillButton {
                objectName: "primaryButton"
                Layout.minimumWidth: 120 + 2 * horizontalPadding
                kind: PillButton.Primary
                text: root.row.running ? "Quit" : root.row.installed ? "Play" : "Get " + root.row.game.name
                symbol: root.row.running ? "stop.fill" : root.row.installed ? "play.fill" : "arrow.down.circle.fill"
                accent: root.row.running ? root.systemRed : root.row.installed ? root.systemGreen : root.row.game.accent
                isDefault: root.row.installed && !root.row.running
                onClicked: root.row.running ? root.model.quit() : root.model.play()
            }
            PillButton {
                visible: root.row.installed
                text: root.model.revealText
                onClicked: root.model.reveal()
            }
            IconLabel {
                Layout.leftMargin: 6
                visible: root.row.running
                symbol: "circle.fill"
                text: "Running"
                size: Theme.callout
                weight: Font.DemiBold
                color: root.systemGreen
            }
        }
    }
}
