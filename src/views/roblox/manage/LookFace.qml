import QtQuick
import Oryn.Theme

// The picture and the name of a worn item or an outfit.
Column {
    id: root

    required property var entry

    component Caption: PlainText {
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
    }

    spacing: 4

    Portrait {
        width: root.width
        height: 84
        radius: 10
        url: root.entry.picture
    }
    Caption {
        width: root.width
        text: root.entry.name
        size: 10.5
    }
    Caption {
        width: root.width
        visible: text !== ""
        text: root.entry.type
        size: 9.5
        color: Theme.faint
    }
}
