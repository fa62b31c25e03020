import QtQuick
import QtQuick.Layouts
import Oryn.Theme

Card {
    property alias text: note.text

    padding: 18

    PlainText {
        id: note
        Layout.fillWidth: true
        color: Theme.muted
        wrap: true
    }
}
