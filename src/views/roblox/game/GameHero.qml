pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Game
import Oryn.Theme

RowLayout {
    id: root

    required property GameDetailsModel details
    required property GameLaunchModel launch

    component Fact: IconLabel {
        visible: text !== ""
        size: 12.5
        weight: Font.Medium
        color: Theme.muted
    }

    spacing: 20

    ShotCarousel {
        Layout.alignment: Qt.AlignTop
        details: root.details
    }
    ColumnLayout {
        spacing: 10

        PlainText {
            Layout.fillWidth: true
            text: root.details.summary.name
            size: 24
            weight: Font.Bold
            wrap: true
            maximumLineCount: 3
        }
        RowLayout {
            spacing: 4

            PlainText {
                Layout.fillWidth: true
                Layout.maximumWidth: Math.ceil(implicitWidth)
                text: root.details.summary.creator
                size: 13
                weight: Font.Medium
                color: Theme.muted
            }
            Icon {
                visible: root.details.summary.creatorVerified
                symbol: "checkmark.seal.fill"
                size: 13
                color: Theme.info
            }
            Spacer {}
        }
        Row {
            spacing: 14

            Fact {
                symbol: "hand.thumbsup.fill"
                text: root.details.summary.rating
            }
            Fact {
                symbol: "person.fill"
                text: root.details.summary.playing
            }
        }
        Spacer { Layout.minimumHeight: 6 }
        LaunchButton {
            Layout.fillWidth: true
            symbol: "play.fill"
            text: root.launch.playTitle
            onClicked: root.launch.play()
        }
        Row {
            spacing: 8

            MenuPill {
                symbol: "person.crop.circle"
                text: "Play as"
                menu: AppMenu {
                    MenuEntry {
                        text: "Roblox app sign-in"
                        onTriggered: root.launch.playAsAppUser()
                    }
                    Repeater {
                        model: root.launch.accounts

                        MenuEntry {
                            required property string key
                            required property string title

                            text: title
                            onTriggered: root.launch.playAs(key)
                        }
                    }
                }
            }
            MenuPill {
                objectName: "sendAlts"
                visible: root.launch.altCount > 0
                symbol: "person.3.fill"
                text: root.launch.sendTitle
                menu: AppMenu {
                    MenuEntry {
                        text: "Together · one public server"
                        onTriggered: root.launch.sendTogether()
                    }
                    MenuEntry {
                        text: "Spread out · one per server"
                        onTriggered: root.launch.sendSpread()
                    }
                    MenuEntry {
                        text: "Any server (matchmaking)"
                        onTriggered: root.launch.sendAnywhere()
                    }
                }
            }
            MenuPill {
                objectName: "gameMenu"
                symbol: "ellipsis"
                menu: AppMenu {
                    MenuEntry {
                        text: "Open on roblox.com"
                        onTriggered: root.details.openSite()
                    }
                    MenuEntry {
                        text: "Copy link"
                        onTriggered: root.details.copyLink()
                    }
                }
            }
        }
    }
}
