import QtQuick
import QtQuick.Layouts
import Oryn.Theme

Rectangle {
    id: root

    // An AccountEntry, and its game's GameInfo if there is one.
    required property var account
    required property var game
    required property AccountColumns columns
    required property AccountDialogs dialogs
    property bool canReorder: false

    signal signInAgain
    signal openGame

    radius: 9
    color: pointer.hovered ? Theme.alpha(Theme.surfaceHi, 0.6) : "transparent"

    HoverHandler { id: pointer }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: root.columns.spacing

        AccountIdentity {
            account: root.account
            subtitle: "@" + root.account.username
            avatarSize: 38
        }
        Pressable {
            Layout.preferredWidth: root.columns.game
            visible: root.columns.showGame
            tip: "Show only " + root.account.gameName
            radius: 4
            onClicked: root.openGame()

            contentItem: RowLayout {
                spacing: 7

                AccountGameIcon {
                    game: root.game
                    size: 18
                }
                PlainText {
                    Layout.fillWidth: true
                    text: root.account.gameName
                    size: 12.5
                    weight: Font.Medium
                    color: Theme.muted
                }
            }
        }
        Item {
            Layout.preferredWidth: root.columns.status

            Spinner {
                objectName: "checkingSession"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.account.refreshing
            }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.account.refreshing

                LinkButton {
                    visible: root.account.expired
                    text: "Sign in again"
                    color: Theme.danger
                    onClicked: root.signInAgain()
                }
                IconLabel {
                    visible: root.account.valid
                    symbol: "checkmark.circle.fill"
                    text: "Valid"
                    size: 12
                    weight: Font.Medium
                    color: Theme.success
                }
                AccountStatusBadge { visible: !root.account.expired && !root.account.valid }
            }
        }
        PlainText {
            Layout.preferredWidth: root.columns.lastUsed
            text: root.account.lastUsed || "Never"
            size: 12
            color: Theme.faint
        }
        AccountActionsMenu {
            Layout.preferredWidth: root.columns.actions
            account: root.account
            dialogs: root.dialogs
            canReorder: root.canReorder
        }
    }
}
