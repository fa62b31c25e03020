import QtQuick
import Oryn.Theme

Item {
    property bool shown: true

    width: parent?.width ?? 0
    height: 9
    visible: shown

    RowDivider {
        x: 8
        y: 4
        width: parent.width - 16
        color: Theme.alpha("white", 0.1)
    }
}
