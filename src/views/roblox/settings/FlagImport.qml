import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Settings
import Oryn.Theme

ColumnLayout {
    id: root

    required property FastFlagsModel model
    property bool refused: false

    signal finished

    spacing: 14

    PlainText {
        text: "Import FastFlags"
        size: 20
        weight: Font.Bold
    }
    PlainText {
        text: "Paste a JSON object."
        size: Theme.callout
        color: Theme.muted
    }
    TextBox {
        id: pasted
        objectName: "importText"
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitWidth: 500
        implicitHeight: 260
        focus: true
    }
    PlainText {
        visible: root.refused
        text: "That isn't a valid JSON object."
        size: Theme.caption
        color: Theme.danger
    }
    RowLayout {
        spacing: 8

        Spacer {}
        PillButton {
            text: "Cancel"
            onClicked: root.finished()
        }
        PillButton {
            text: "Import"
            kind: PillButton.Primary
            accent: Theme.robloxAccent
            isDefault: true
            onClicked: {
                root.refused = !root.model.importJSON(pasted.text)
                if (!root.refused)
                    root.finished()
            }
        }
    }
}
