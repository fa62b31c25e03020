import QtQuick

// Open for as long as `message` is not empty; its owner clears the message in `onDismissed`.
MessageBox {
    id: root

    // The label of a further button, which closes the alert too; empty for none.
    property string action

    signal actionChosen
    signal dismissed

    title: "Oryn"
    onMessageChanged: visible = message !== ""
    onClosed: if (message !== "") dismissed()
    Component.onCompleted: visible = message !== ""

    buttons: [
        PillButton {
            visible: root.action !== ""
            text: root.action
            onClicked: {
                root.actionChosen()
                root.close()
            }
        },
        PillButton {
            text: "OK"
            kind: PillButton.Primary
            horizontalPadding: 24
            isDefault: true
            onClicked: root.close()
        }
    ]
}
