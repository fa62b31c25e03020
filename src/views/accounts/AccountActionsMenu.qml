pragma ComponentBehavior: Bound

import QtQuick
import Oryn.Theme

MenuButton {
    id: root

    // An AccountEntry.
    required property var account
    required property AccountDialogs dialogs
    property bool canReorder: false

    objectName: "accountMenu"
    Accessible.name: "Actions for " + account.title

    menu: AppMenu {
        MenuEntry {
            shown: root.account.manageView !== ""
            text: "Manage…"
            onTriggered: root.dialogs.manage(root.account.manageView, root.account.accountId)
        }
        MenuDivider { shown: root.account.manageView !== "" }
        MenuEntry {
            text: root.account.isMain ? "Unset main" : "Set as main"
            onTriggered: root.dialogs.actions.toggleMain(root.account.accountId)
        }
        MenuEntry {
            text: "Rename…"
            onTriggered: root.dialogs.rename(root.account)
        }
        MenuEntry {
            shown: root.account.hasSession
            text: "Check session"
            onTriggered: root.dialogs.actions.checkSession(root.account.accountId)
        }
        MenuDivider { shown: root.canReorder && (root.account.canMoveUp || root.account.canMoveDown) }
        MenuEntry {
            shown: root.canReorder && root.account.canMoveUp
            text: "Move up"
            onTriggered: root.dialogs.actions.move(root.account.accountId, -1)
        }
        MenuEntry {
            shown: root.canReorder && root.account.canMoveDown
            text: "Move down"
            onTriggered: root.dialogs.actions.move(root.account.accountId, 1)
        }
        MenuDivider {}
        MenuEntry {
            text: "Remove…"
            destructive: true
            onTriggered: root.dialogs.confirmRemove(root.account)
        }
    }
}
