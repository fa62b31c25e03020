import QtQuick
import QtQuick.Layouts
import Oryn.Theme

// Stands in for a list that is empty.
Card {
    property alias text: hint.text

    PlainText {
        id: hint
        Layout.fillWidth: true
        size: 12
        color: Theme.faint
        wrap: true
    }
}
