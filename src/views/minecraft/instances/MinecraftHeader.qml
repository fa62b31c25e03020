import QtQuick
import QtQuick.Layouts
import Oryn.Minecraft
import Oryn.Theme

RowLayout {
    id: root

    required property MinecraftViews views
    required property MinecraftHeaderModel model

    signal createRequested
    signal accountsRequested

    component Fact: IconLabel {
        size: 12.5
        weight: Font.Medium
        color: Theme.muted
    }

    spacing: 18

    GameIcon {
        game: root.views.game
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
        Layout.fillWidth: false
        spacing: 8

        PlainText {
            text: "Minecraft: Java Edition"
            size: 26
            weight: Font.Bold
        }
        Row {
            spacing: 16

            Fact {
                symbol: "sparkles"
                text: root.model.latest
            }
            Fact {
                symbol: "square.stack.3d.up.fill"
                text: root.model.instanceCount + " instances"
            }
            Fact {
                symbol: "person.2.fill"
                text: root.model.accounts.count + " accounts"
            }
        }
    }
    // Takes the room that is left. The narrowest window leaves so little that the step may need a second line.
    Item {
        Layout.fillWidth: true

        ColumnLayout {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            visible: root.model.status !== ""
            spacing: 6

            PlainText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: root.model.status
                size: 12
                color: Theme.muted
                wrap: true
                maximumLineCount: 2
            }
            ProgressLine {
                objectName: "launchProgress"
                Layout.alignment: Qt.AlignRight
                Layout.fillWidth: true
                Layout.maximumWidth: 180
                visible: root.model.progress >= 0
                value: root.model.progress
                color: root.views.accent
            }
            Spinner {
                Layout.alignment: Qt.AlignRight
                visible: root.model.progress < 0
            }
        }
    }
    PlayAsMenu {
        Layout.maximumWidth: 200
        model: root.model
        onManageRequested: root.accountsRequested()
    }
    LaunchButton {
        readonly property bool hasInstance: root.model.instanceCount > 0

        enabled: !root.model.launching
        isDefault: true
        accent: root.views.accent
        symbol: hasInstance ? "play.fill" : "plus"
        text: hasInstance ? "Play" : "New instance"
        tip: root.model.playTip
        onClicked: hasInstance ? root.model.play() : root.createRequested()
    }
}
