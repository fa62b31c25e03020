import QtQuick
import QtQuick.Layouts
import Oryn.Theme

// Stands in the place of what couldn't be loaded: why, and a way to ask again. An empty list would claim what nobody
// knows. It isn't there while its text is empty.
ColumnLayout {
    id: root

    property alias text: label.text

    signal retry

    visible: text !== ""
    spacing: 10
    // As wide as it is given, so that what it holds is centred.
    Layout.maximumWidth: Infinity

    WarningLine {
        id: label
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
    }
    PillButton {
        Layout.alignment: Qt.AlignHCenter
        text: "Try again"
        symbol: "arrow.clockwise"
        onClicked: root.retry()
    }
}
