import QtQuick

// Open for as long as `message` is not empty; its owner clears the message in `onDismissed`.
MessageBox {
    id: root

    signal dismissed

    title: "Oryn"
    onMessageChanged: visible = message !== ""
    onClosed: if (message !== "") dismissed()
    Component.onCompleted: visible = message !== ""

    buttons: PillButton {
        text: "OK"
        kind: PillButton.Primary
        horizontalPadding: 24
        isDefault: true
        onClicked: root.close()
    }
}
