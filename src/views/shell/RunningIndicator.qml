import QtQuick
import Oryn.Shell
import Oryn.Theme

Rectangle {
    id: root

    required property WindowModel model
    readonly property bool running: model.runningNames !== ""

    width: row.width + (running ? 18 : 24)
    height: 32
    radius: height / 2
    color: Theme.surface
    onRunningChanged: confirmQuit.source = ""

    Row {
        id: row
        x: 12
        height: parent.height
        spacing: 8

        Dot {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.running
            size: 8

            Shadow {
                spread: 8
                radius: 4
                color: Theme.accent
            }
        }
        IconLabel {
            height: parent.height
            symbol: root.running ? "" : "circle.dashed"
            text: root.running ? root.model.runningNames + " running" : "No games running"
            spacing: 8
            size: 12.5
            weight: Font.DemiBold
            color: root.running ? Theme.text : Theme.faint
        }
        IconButton {
            objectName: "quitAll"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.running
            symbol: "stop.fill"
            tip: "Quit"
            side: 22
            size: 9
            radius: 11
            color: Theme.danger
            fill: Theme.alpha(Theme.danger, 0.14)
            onClicked: confirmQuit.setSource("QuitDialog.qml", {model: root.model, visible: true})
        }
    }
    // By its file name, so that the dialog's types aren't loaded at start.
    Loader { id: confirmQuit }
}
