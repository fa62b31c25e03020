import QtQuick
import QtQuick.Layouts

// Asks for one line of text.
MessageBox {
    id: root

    property string action: "Save"
    property string placeholder: "Name"
    // What the text is for, kept from `ask` until `submitted`.
    property var subject

    signal submitted(string text, var subject)

    function ask(text, about) {
        subject = about
        field.text = text ?? ""
        open()
        field.selectAll()
        field.forceActiveFocus()
    }

    buttons: [
        PillButton {
            text: "Cancel"
            onClicked: root.close()
        },
        PillButton {
            id: submit
            text: root.action
            kind: PillButton.Primary
            isDefault: true
            onClicked: {
                root.close()
                root.submitted(field.text, root.subject)
            }
        }
    ]

    Field {
        id: field
        objectName: "promptField"
        Layout.fillWidth: true
        Layout.topMargin: 4
        placeholderText: root.placeholder
        onAccepted: submit.press()
    }
}
