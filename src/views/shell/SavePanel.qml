pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Shell
import Oryn.Theme

// For Linux, where the panel that Qt 6.4 falls back on can't be dark and replaces a file without asking.
MessageBox {
    id: root

    required property url suggestion
    readonly property SavePanelModel model: SavePanelModel {}

    signal chosen(url file)

    function finish() {
        close()
        chosen(model.file)
    }

    title: "Save as"
    contentWidth: 480
    Component.onCompleted: {
        model.suggest(suggestion)
        open()
        nameField.forceActiveFocus()
    }

    buttons: [
        PillButton {
            text: "Cancel"
            onClicked: root.close()
        },
        PillButton {
            id: save
            text: "Save"
            kind: PillButton.Primary
            enabled: root.model.canSave
            isDefault: true
            onClicked: root.model.fileExists() ? confirmReplace.open() : root.finish()
        }
    ]

    Field {
        id: nameField
        Layout.fillWidth: true
        Layout.topMargin: 4
        placeholderText: "Name"
        text: root.model.name
        onTextEdited: root.model.name = text
        onAccepted: save.press()
    }
    RowLayout {
        IconButton {
            symbol: "arrow.up"
            tip: "Enclosing folder"
            enabled: root.model.folder !== "/"
            onClicked: root.model.enter("..")
        }
        PlainText {
            Layout.fillWidth: true
            text: root.model.folder
            size: 12
            color: Theme.muted
            elide: Text.ElideLeft
        }
    }
    Card {
        padding: 5

        ScrollList {
            id: list
            Layout.fillWidth: true
            Layout.preferredHeight: 224
            model: root.model.subfolders

            delegate: PillButton {
                id: row

                required property string modelData

                width: list.width
                text: modelData
                horizontalPadding: 10
                verticalPadding: 6
                radius: 8
                kind: hovered ? PillButton.Secondary : PillButton.Ghost
                onClicked: root.model.enter(modelData)

                contentItem: IconLabel {
                    symbol: "folder.fill"
                    symbolColor: Theme.info
                    spacing: 8
                    text: row.text
                }
            }
        }
    }
    ConfirmDialog {
        id: confirmReplace
        title: "Replace " + root.model.fileName + "?"
        message: "A file of that name is already in this folder."
        action: "Replace"
        onConfirmed: root.finish()
    }
}
