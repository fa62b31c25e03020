import QtQuick
import QtQuick.Layouts
import Oryn.Theme

// A warning that wraps beside its symbol. It isn't there while its text is empty.
RowLayout {
    id: root

    property alias text: label.text
    property alias symbol: icon.symbol
    property real size: Theme.callout

    visible: text !== ""
    spacing: 6

    Icon {
        id: icon
        Layout.alignment: Qt.AlignTop
        symbol: "exclamationmark.triangle.fill"
        size: root.size
        color: Theme.warning
    }
    PlainText {
        id: label
        Layout.fillWidth: true
        size: root.size
        color: Theme.warning
        wrap: true
        maximumLineCount: 5
    }
}
