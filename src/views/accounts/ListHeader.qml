import QtQuick
import QtQuick.Layouts
import Oryn.Theme

RowLayout {
    id: root

    required property AccountColumns columns

    spacing: columns.spacing

    CapsLabel {
        Layout.fillWidth: true
        leftPadding: 50
        text: "ACCOUNT"
    }
    CapsLabel {
        Layout.preferredWidth: root.columns.game
        visible: root.columns.showGame
        text: "GAME"
    }
    CapsLabel {
        Layout.preferredWidth: root.columns.status
        text: "STATUS"
    }
    CapsLabel {
        Layout.preferredWidth: root.columns.lastUsed
        text: "LAST USED"
    }
    Item { Layout.preferredWidth: root.columns.actions }
}
