import QtQuick
import Oryn.Theme

Item {
    property bool shown: true

    implicitHeight: shown ? 9 : 0
    visible: shown

    RowDivider {
        x: 8
        y: 4
        width: parent.width - 16
        color: Theme.alpha("white", 0.1)
    }
}
