pragma ComponentBehavior: Bound

import QtQuick
import Oryn.Shell

Item {
    id: root

    required property WindowModel model

    width: 64

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 52
        spacing: 8

        Repeater {
            model: root.model.games

            RailItem {
                required property string gameId

                objectName: "rail-" + gameId
                selected: root.model.selection === gameId
                onClicked: root.model.selection = gameId
            }
        }
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        spacing: 8

        RailButton {
            objectName: "rail-__settings"
            symbol: "gearshape.fill"
            tip: "Oryn settings"
            selected: root.model.selection === "__settings"
            onClicked: root.model.selection = "__settings"
        }
        RailButton {
            objectName: "rail-__accounts"
            symbol: "person.2.fill"
            tip: "Accounts"
            selected: root.model.selection === "__accounts"
            onClicked: root.model.selection = "__accounts"
        }
        RailButton {
            symbol: "arrow.clockwise"
            tip: "Refresh library"
            onClicked: root.model.refresh()
        }
    }
}
