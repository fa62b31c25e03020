pragma ComponentBehavior: Bound

import QtQuick
import Oryn.Roblox.Game
import Oryn.Theme

Rectangle {
    id: root

    required property GameDetailsModel details

    readonly property bool turns: details.shotCount > 1

    component Arrow: IconButton {
        anchors.verticalCenter: parent.verticalCenter
        side: 30
        radius: 15
        bold: true
        color: "white"
        fill: Theme.alpha("black", hovered ? 0.6 : 0.4)
    }

    implicitWidth: 480
    implicitHeight: 270
    radius: 14
    color: Theme.surface

    RemoteImage {
        objectName: "screenshot"
        anchors.fill: parent
        radius: root.radius
        url: root.details.picture
    }
    Arrow {
        x: 10
        visible: root.turns
        symbol: "chevron.left"
        tip: "Previous screenshot"
        onClicked: root.details.showShot(root.details.shot - 1)
    }
    Arrow {
        x: root.width - width - 10
        visible: root.turns
        symbol: "chevron.right"
        tip: "Next screenshot"
        onClicked: root.details.showShot(root.details.shot + 1)
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - height - 10
        width: dots.width + 7
        height: dots.height
        visible: root.turns
        radius: height / 2
        color: Theme.alpha("black", 0.35)

        Row {
            id: dots
            x: 3.5

            Repeater {
                model: root.details.shotCount

                // The room around a dot takes its clicks too: six points are hard to hit.
                Pressable {
                    id: dot

                    required property int index

                    horizontalPadding: 2.5
                    verticalPadding: 6
                    focusPolicy: Qt.NoFocus
                    onClicked: root.details.showShot(index)

                    Accessible.name: `Screenshot ${index + 1}`

                    contentItem: Dot {
                        size: 6
                        color: Theme.alpha("white", dot.index === root.details.shot ? 1 : 0.4)
                    }
                }
            }
        }
    }
}
