pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Home
import Oryn.Theme

ColumnLayout {
    id: root

    required property string title
    required property Rows tiles
    required property HomeActions actions

    signal gameRequested(placeId: string)

    spacing: 12

    SectionLabel {
        Layout.fillWidth: true
        text: root.title
    }
    SideScroller {
        implicitHeight: 218
        model: root.tiles

        delegate: GameTile {
            y: 4
            actions: root.actions
            onClicked: root.gameRequested(entry.placeId)
        }
    }
}
