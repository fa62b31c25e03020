import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Manage
import Oryn.Theme

RowLayout {
    id: root

    required property ManageAccountModel sheet

    signal done

    Layout.fillHeight: false
    spacing: 12

    Portrait {
        Layout.preferredWidth: 48
        Layout.preferredHeight: 48
        radius: 24
        url: root.sheet.avatar
    }
    ColumnLayout {
        spacing: 2

        RowLayout {
            spacing: 6

            PlainText {
                Layout.fillWidth: true
                Layout.maximumWidth: Math.ceil(implicitWidth)
                text: root.sheet.title
                size: 18
                weight: Font.Bold
            }
            StatusPill {
                visible: root.sheet.isMain
                text: "Main"
                color: Theme.accent
            }
            StatusPill {
                visible: root.sheet.expired
                text: "Sign in again"
                color: Theme.danger
            }
            Spacer {}
        }
        PlainText {
            Layout.fillWidth: true
            text: root.sheet.subtitle
            size: 12
            color: Theme.faint
        }
    }
    PillButton {
        text: "Profile"
        onClicked: root.sheet.openProfile()
    }
    PillButton {
        text: "Done"
        kind: PillButton.Primary
        accent: Theme.robloxAccent
        onClicked: root.done()
    }
}
