import QtQuick
import QtQuick.Layouts
import Oryn.Minecraft
import Oryn.Theme

GamePageHeader {
    id: root

    required property MinecraftViews views
    required property MinecraftHeaderModel model

    signal createRequested
    signal accountsRequested

    game: views.game
    title: "Minecraft: Java Edition"
    facts: [{symbol: "sparkles", text: model.latest},
            {symbol: "square.stack.3d.up.fill", text: model.instanceCount + " instances"},
            {symbol: "person.2.fill", text: model.accounts.count + " accounts"}]

    // The narrowest window leaves so little room that the step may need a second line.
    ColumnLayout {
        Layout.fillHeight: false
        Layout.preferredWidth: 180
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
    PlayAsMenu {
        Layout.maximumWidth: 200
        model: root.model
        onManageRequested: root.accountsRequested()
    }
    LaunchButton {
        readonly property bool hasInstance: root.model.instanceCount > 0

        enabled: root.model.canPlay
        isDefault: true
        accent: root.views.accent
        symbol: hasInstance ? "play.fill" : "plus"
        text: hasInstance ? "Play" : "New instance"
        tip: root.model.playTip
        onClicked: hasInstance ? root.model.play() : root.createRequested()
    }
}
