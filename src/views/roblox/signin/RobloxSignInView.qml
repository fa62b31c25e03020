import QtQuick
import QtQuick.Layouts
import Oryn.Theme
import Oryn.Roblox.SignIn

FocusScope {
    id: root

    required property RobloxSignInViews views
    required property SignInRequest request
    readonly property RobloxSignInSheet model: views.sheet(root, request)

    implicitWidth: 520
    implicitHeight: 580
    focus: true
    Component.onCompleted: model.showLoginPage(page)

    // The web view keeps every key to itself, so the sheet would never hear of this one.
    Shortcut {
        sequence: "Escape"
        enabled: root.visible
        onActivated: root.request.cancel()
    }
    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Theme.surface
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.margins: 16
            spacing: 12

            ColumnLayout {
                spacing: 2

                PlainText {
                    text: "Add Roblox account"
                    size: 18
                    weight: Font.Bold
                }
                PlainText {
                    Layout.fillWidth: true
                    text: "Sign in on the Roblox page below. Your password goes to Roblox only."
                    size: Theme.caption
                    color: Theme.muted
                    wrap: true
                }
            }
            PillButton {
                text: "Cancel"
                onClicked: root.request.cancel()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Theme.bg

            FocusScope {
                id: page
                objectName: "loginPage"
                anchors.fill: parent
                focus: true
            }
            EmptyState {
                anchors.centerIn: parent
                width: parent.width - 48
                visible: message !== ""
                symbol: "exclamationmark.triangle.fill"
                title: "The sign-in page can't be shown"
                message: root.model.browserFailure
            }
            Rectangle {
                anchors.fill: parent
                visible: root.model.verifying
                color: Theme.alpha("black", 0.55)

                // The page underneath takes no clicks meanwhile.
                MouseArea { anchors.fill: parent }
                ColumnLayout {
                    anchors.centerIn: parent
                    spacing: 10

                    Spinner {
                        Layout.alignment: Qt.AlignHCenter
                        size: 32
                    }
                    PlainText {
                        text: "Verifying account…"
                        color: "white"
                    }
                }
            }
        }

        RowLayout {
            Layout.margins: 12
            spacing: 8

            Icon {
                symbol: "lock.fill"
                color: Theme.success
            }
            PlainText {
                Layout.fillWidth: true
                text: root.model.footer
                size: Theme.caption
                color: Theme.muted
                wrap: true
            }
        }
    }
}
