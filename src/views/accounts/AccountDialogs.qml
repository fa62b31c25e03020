pragma ComponentBehavior: Bound

import QtQuick
import Oryn.Accounts
import Oryn.Theme

// The sheets and dialogs of an account list. They are the list's, because a row can go while one of them is open.
Item {
    id: root

    required property AccountActions actions

    function manage(view: string, accountId: string) {
        manageSheet.view = view
        manageSheet.accountId = accountId
        manageSheet.open()
    }

    function rename(account) {
        renaming.placeholder = account.displayName
        renaming.ask(account.alias, account.accountId)
    }

    function confirmRemove(account) {
        removing.title = "Remove " + account.title + "?"
        removing.ask(account.accountId)
    }

    visible: false

    Sheet {
        visible: root.actions.signInView !== ""
        onClosed: root.actions.request.cancel()

        ViewLoader {
            registry: root.actions.registry
            name: root.actions.signInView
            properties: ({request: root.actions.request})
        }
    }
    Sheet {
        id: manageSheet

        property string view
        property string accountId

        ViewLoader {
            id: manageView
            registry: root.actions.registry
            name: manageSheet.view
            properties: ({accountId: manageSheet.accountId})

            Connections {
                target: manageView.item
                function onCloseRequested() { manageSheet.close() }
            }
        }
    }
    PromptDialog {
        id: renaming
        title: "Rename account"
        message: "Nickname shown only in Oryn. Leave empty to use the display name."
        onSubmitted: (alias, accountId) => root.actions.rename(accountId, alias)
    }
    ConfirmDialog {
        id: removing
        message: root.actions.removeMessage
        action: "Remove"
        onConfirmed: accountId => root.actions.remove(accountId)
    }
    Alert {
        title: "Couldn't save account"
        message: root.actions.addError
        onDismissed: root.actions.addError = ""
    }
}
