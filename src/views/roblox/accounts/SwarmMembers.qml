import QtQuick
import QtQuick.Layouts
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

            RemoteImage {
                id: face

                required property var modelData

                width: 20
                height: 20
                radius: 10
                url: modelData.url

                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: "transparent"
                    border.width: 1.5
                    border.color: Theme.surface
                }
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
