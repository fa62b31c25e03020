pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Home
import Oryn.Theme

GamePageHeader {
    id: root

    required property RobloxSectionModel model

    signal stopRequested

    game: model.game
    facts: [
        {text: model.version, symbol: "gamecontroller.fill"},
        {text: model.playtimeToday + " today", symbol: "clock.fill"},
        {text: model.accountCount + " accounts", symbol: "person.2.fill"}
    ]

    // The status may wrap in a narrow window. Its box takes the header's height and no height of its own, so that
    // each new line of it, which first wraps at the width of the line before, doesn't lay the whole page out again.
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.maximumWidth: implicitWidth
        implicitWidth: status.implicitWidth
        visible: root.model.status !== ""

        RowLayout {
            id: status
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Spinner {}
            PlainText {
                Layout.fillWidth: true
                text: root.model.status
                size: 12
                color: Theme.muted
                wrap: true
                maximumLineCount: 4
            }
        }
    }
    PillButton {
        visible: root.model.running
        kind: PillButton.Danger
        symbol: "stop.fill"
        text: "Stop"
        onClicked: root.stopRequested()
    }
    LaunchButton {
        objectName: "robloxPlay"
        enabled: root.model.status === ""
        isDefault: true
        symbol: root.model.installed ? "play.fill" : "arrow.down"
        text: root.model.installed ? "Play" : "Install"
        onClicked: root.model.play()
    }
    MenuButton {
        objectName: "robloxMenu"
        side: 42
        size: 14
        radius: 12
        color: Theme.text
        fill: Theme.brighter(Theme.surfaceHi, hovered ? 0.06 : 0)

        menu: AppMenu {
            MenuEntry {
                text: root.model.revealLabel
                onTriggered: root.model.revealApp()
            }
            MenuEntry {
                text: "Open Roblox logs"
                onTriggered: root.model.openLogs()
            }
            MenuEntry {
                text: "Open launcher data"
                onTriggered: root.model.openData()
            }
        }
    }
}
