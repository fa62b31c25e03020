import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Home
import Oryn.Theme

// Who the main is and what it is doing, with the buttons that send the alts after it.
Card {
    id: root

    required property MainAccountModel model

    padding: 16

    RowLayout {
        spacing: 16

        RingedAvatar {
            url: root.model.avatarURL
            ringColor: root.model.ringColor
        }
        ColumnLayout {
            spacing: 4

            RowLayout {
                spacing: 8

                PlainText {
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: "Hello, " + root.model.title
                    size: 20
                    weight: Font.Bold
                }
                Rectangle {
                    implicitWidth: badge.implicitWidth + 12
                    implicitHeight: badge.implicitHeight + 4
                    radius: height / 2
                    color: Theme.accent

                    TrackedLabel {
                        id: badge
                        anchors.centerIn: parent
                        symbol: "star.fill"
                        text: "MAIN"
                        size: 9
                        tracking: 0.6
                        color: Theme.onAccent
                    }
                }
            }
            PlainText {
                Layout.fillWidth: true
                text: "@" + root.model.username
                size: 12
                color: Theme.faint
            }
            RowLayout {
                spacing: 6

                RemoteImage {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    visible: root.model.gameIconURL !== ""
                    url: root.model.gameIconURL
                    radius: 4
                }
                PlainText {
                    Layout.fillWidth: true
                    text: root.model.presenceText
                    size: 12.5
                    weight: Font.Medium
                    color: root.model.presenceInk
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: false
            spacing: 6

            RowLayout {
                enabled: root.model.canSwarm
                spacing: 8

                PillButton {
                    symbol: "person.3.sequence.fill"
                    text: "Alts together"
                    tip: "Put all alts in one server of the main's game, not the main's own server (use when the main is in a private server)"
                    onClicked: root.model.altsTogether()
                }
                PillButton {
                    kind: PillButton.Primary
                    symbol: "person.3.fill"
                    text: root.model.swarmLabel
                    tip: "Send alts into the main account's server"
                    onClicked: root.model.swarmJoin()
                }
            }
            PlainText {
                Layout.alignment: Qt.AlignRight
                text: root.model.swarmHint
                size: 11
                color: Theme.faint
            }
        }
    }
}
