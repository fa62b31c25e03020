import QtQuick
import QtQuick.Layouts
import Oryn.Minecraft
import Oryn.Theme

ColumnLayout {
    id: root

    required property MinecraftViews views

    readonly property MinecraftSettingsModel model: views.settings(root)

    spacing: 14

    Card {
        padding: 10

        SettingRow {
            symbol: "key.fill"
            title: "Microsoft client ID"
            subtitle: "Azure app (personal Microsoft accounts, public client flows on). Mojang must approve it for Minecraft sign-in."

            Field {
                implicitWidth: 300
                mono: true
                size: 12
                placeholderText: "00000000-0000-0000-0000-000000000000"
                text: root.model.clientID
                onTextEdited: root.model.clientID = text
            }
        }
        RowDivider {}
        SettingRow {
            symbol: "doc.text.fill"
            title: "Get approval"
            subtitle: "Register the app in Azure, then request Minecraft API access from Mojang."

            LinkButton {
                text: "Azure portal"
                size: 12.5
                color: root.views.accent
                onClicked: root.model.openAzurePortal()
            }
            LinkButton {
                Layout.leftMargin: 6
                text: "Mojang form"
                size: 12.5
                color: root.views.accent
                onClicked: root.model.openReviewForm()
            }
        }
    }
    Card {
        padding: 10

        SettingRow {
            symbol: "folder.fill"
            title: "Game data"
            subtitle: "Versions, libraries, assets and Java live here, shared by all instances."

            PillButton {
                text: "Open"
                onClicked: root.model.openGameData()
            }
        }
    }
}
