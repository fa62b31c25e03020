pragma ComponentBehavior: Bound

import QtQuick
import Oryn.Theme

Row {
    id: root

    required property var crumbs

    spacing: 8

    Repeater {
        model: root.crumbs

        Row {
            id: crumb

            required property int index
            required property string modelData
            readonly property bool last: index === root.crumbs.length - 1

            spacing: 8

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: crumb.index > 0
                symbol: "chevron.right"
                size: 10
                bold: true
                color: Theme.faint
            }
            PlainText {
                text: crumb.modelData
                size: 13.5
                weight: crumb.last ? Font.DemiBold : Font.Medium
                color: crumb.last ? Theme.text : Theme.muted
            }
        }
    }
}
