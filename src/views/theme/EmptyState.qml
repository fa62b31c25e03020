import QtQuick
import QtQuick.Layouts
import Oryn.Theme

// Children, such as a button, follow the message; give them Layout.alignment: Qt.AlignHCenter.
ColumnLayout {
    property alias symbol: icon.symbol
    property alias symbolSize: icon.size
    property alias title: heading.text
    property alias message: line.text
    property alias messageColor: line.color

    spacing: 10

    Icon {
        id: icon
        Layout.alignment: Qt.AlignHCenter
        visible: symbol !== ""
        size: 30
        color: Theme.faint
    }
    PlainText {
        id: heading
        Layout.fillWidth: true
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
        size: 15
        weight: Font.DemiBold
        wrap: true
    }
    PlainText {
        id: line
        Layout.fillWidth: true
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
        size: 12.5
        color: Theme.muted
        wrap: true
    }
}
