import QtQuick

// Asks before an action. Return confirms only one that is not destructive.
MessageBox {
    id: root

    property string action
    property bool destructive: true
    // What the question is about, kept from `ask` until `confirmed`.
    property var subject

    signal confirmed(var subject)

    function ask(about) {
        subject = about
        open()
    }

    buttons: [
        PillButton {
            text: "Cancel"
            onClicked: root.close()
        },
        PillButton {
            text: root.action
            kind: root.destructive ? PillButton.Danger : PillButton.Primary
            isDefault: !root.destructive
            onClicked: {
                root.close()
                root.confirmed(root.subject)
            }
        }
    ]
}
