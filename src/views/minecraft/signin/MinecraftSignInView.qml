import QtQuick
import QtQuick.Layouts
import Oryn.MinecraftSignIn
import Oryn.Theme

Item {
    id: root

    required property MinecraftSignInViews views
    required property SignInRequest request

    readonly property MinecraftSignInModel model: views.sheet(root, request)

    implicitWidth: 460
    implicitHeight: 340

    ColumnLayout {
        x: 20
        y: 20
        width: root.width - 40
        spacing: 16

        RowLayout {
            PlainText {
                Layout.fillWidth: true
                text: "Add Minecraft account"
                size: 18
                weight: Font.Bold
            }
            PillButton {
                text: "Cancel"
                onClicked: root.model.cancel()
            }
        }
        ChipPicker {
            id: mode
            options: ["Microsoft", "Offline"]
            selection: "Microsoft"
            accent: root.model.accent
            onSelected: value => selection = value
        }
        MicrosoftPane {
            visible: mode.selection === "Microsoft"
            model: root.model
        }
        ColumnLayout {
            visible: mode.selection === "Offline"
            spacing: 10
            onVisibleChanged: if (visible) name.forceActiveFocus()

            PlainText {
                Layout.fillWidth: true
                text: "Offline accounts play singleplayer and offline-mode servers."
                size: Theme.callout
                color: Theme.muted
                wrap: true
            }
            Field {
                id: name
                Layout.fillWidth: true
                placeholderText: "Player name"
            }
            PillButton {
                enabled: root.model.isValidName(name.text)
                kind: PillButton.Primary
                accent: root.model.accent
                text: "Add offline account"
                onClicked: root.model.addOffline(name.text)
            }
        }
    }
}
