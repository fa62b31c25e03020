import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Home
import Oryn.Theme

// Overlapping avatars, each with a `url` and a `title`, followed by a text.
RowLayout {
    property alias avatars: faces.model
    property alias text: label.text

    spacing: 6

    Row {
        visible: faces.count > 0
        spacing: -6

        Repeater {
            id: faces

            RingedAvatar {
                id: face

                required property var modelData

                url: modelData.url
                size: 20
                ringColor: Theme.surface
                ringWidth: 1.5

                Tip { text: face.modelData.title }
            }
        }
    }
    PlainText {
        id: label
        Layout.fillWidth: true
        Layout.minimumHeight: 20
        size: 11.5
        color: Theme.muted
    }
}
