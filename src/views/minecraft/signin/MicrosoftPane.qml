import QtQuick
import QtQuick.Layouts
import Oryn.MinecraftSignIn
import Oryn.Theme

ColumnLayout {
    id: root

    required property MinecraftSignInModel model

    readonly property int phase: model.phase

    ColumnLayout {
        visible: root.phase === MinecraftSignInModel.Idle || root.phase === MinecraftSignInModel.Failed
        spacing: 10

        PlainText {
            Layout.fillWidth: true
            text: "Sign in with the Microsoft account that owns Minecraft. You'll get a code to enter on Microsoft's website."
            size: Theme.callout
            color: Theme.muted
            wrap: true
        }
        WarningLine { text: root.model.failure }
        WarningLine {
            symbol: "key.fill"
            text: root.model.clientIDWarning
        }
        PillButton {
            enabled: root.model.clientIDWarning === ""
            kind: PillButton.Primary
            accent: root.model.accent
            symbol: "person.badge.key.fill"
            text: "Get sign-in code"
            onClicked: root.model.start()
        }
    }
    RowLayout {
        visible: root.phase === MinecraftSignInModel.Requesting || root.phase === MinecraftSignInModel.Finishing
        spacing: 10

        Spinner {}
        PlainText {
            Layout.fillWidth: true
            text: root.phase === MinecraftSignInModel.Requesting ? "Asking Microsoft for a code…"
                                                                 : "Checking Xbox and Minecraft profile…"
            color: Theme.muted
        }
    }
    ColumnLayout {
        visible: root.phase === MinecraftSignInModel.Waiting
        spacing: 12

        PlainText {
            Layout.fillWidth: true
            text: "Enter this code at " + root.model.host + ":"
            size: Theme.callout
            color: Theme.muted
            wrap: true
        }
        SelectableText {
            text: root.model.code
            size: 30
            weight: Font.ExtraBold
            mono: true
        }
        RowLayout {
            spacing: 8

            PillButton {
                kind: PillButton.Primary
                accent: root.model.accent
                symbol: "arrow.up.forward.app"
                text: "Copy code & open"
                onClicked: root.model.copyCodeAndOpen()
            }
            Spinner { Layout.leftMargin: 6 }
            PlainText {
                text: "Waiting…"
                size: Theme.caption
                color: Theme.faint
            }
        }
    }
}
