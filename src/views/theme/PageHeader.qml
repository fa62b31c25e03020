import QtQuick
import QtQuick.Layouts
import Oryn.Theme

ColumnLayout {
    property alias title: heading.text
    property alias subtitle: line.text

    spacing: 4

    PlainText {
        id: heading
        Layout.fillWidth: true
        size: 20
        weight: Font.Bold
    }
    PlainText {
        id: line
        Layout.fillWidth: true
        color: Theme.muted
        wrap: true
    }
}
