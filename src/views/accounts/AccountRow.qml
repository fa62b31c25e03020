import QtQuick
import QtQuick.Layouts
import Oryn.Theme

Pressable {
    id: root

    // An AccountEntry.
    required property var account
    required property AccountDialogs dialogs
    property color accent
    property bool selectable: false
    property bool canReorder: false

    text: account.title
    padding: 8
    focusPolicy: selectable ? Qt.TabFocus : Qt.NoFocus

    Accessible.role: selectable ? Accessible.CheckBox : Accessible.ListItem
    Accessible.checked: account.selected

    contentItem: RowLayout {
        spacing: 12

        Icon {
            visible: root.selectable
            symbol: root.account.selected ? "checkmark.circle.fill" : "circle"
            size: 17
            color: root.account.selected ? root.accent : Theme.faint
        }
        AccountIdentity {
            account: root.account
            subtitle: "@" + root.account.username + (root.account.lastUsed ? " · used " + root.account.lastUsed : "")
            showsStatus: true
        }
        Spinner {
            objectName: "checkingSession"
            visible: root.account.refreshing
        }
        AccountActionsMenu {
            account: root.account
            dialogs: root.dialogs
            canReorder: root.canReorder
        }
    }
    background: Rectangle {
        visible: root.hovered || root.account.selected
        radius: root.radius
        color: Theme.alpha(Theme.surfaceHi, 0.7)
    }
}
