import QtQuick
import QtQuick.Layouts
import Oryn.Theme

Card {
    id: root

    // RobloxHomeModel's `nowPlaying`.
    required property var session

    signal gameRequested(placeId: string)

    padding: 12
    border.color: Qt.tint(color, Theme.alpha(Theme.accent, 0.35))

    RowLayout {
        spacing: 16

        RemoteImage {
            Layout.preferredWidth: 180
            Layout.preferredHeight: 101
            url: root.session.pictureURL ?? ""
            radius: 12
        }
        ColumnLayout {
            spacing: 6

            TrackedLabel {
                symbol: "circle.fill"
                text: "PLAYING NOW"
                size: 10.5
                tracking: 0.8
                color: Theme.accent
            }
            PlainText {
                Layout.fillWidth: true
                text: root.session.name ?? ""
                size: 18
                weight: Font.Bold
            }
            PlainText {
                Layout.fillWidth: true
                text: root.session.detail ?? ""
                size: 12
                color: Theme.muted
            }
            RowLayout {
                Layout.topMargin: 2
                spacing: 8

                PillButton {
                    symbol: "link"
                    text: "Copy invite"
                    onClicked: Clipboard.copy(root.session.invite)
                }
                PillButton {
                    symbol: "square.grid.2x2"
                    text: "Game page"
                    onClicked: root.gameRequested(root.session.placeId)
                }
            }
        }
    }
}
