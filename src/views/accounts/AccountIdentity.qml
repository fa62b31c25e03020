import QtQuick
import QtQuick.Layouts
import Oryn.Theme

// An account's avatar beside its title, its badges and a second line.
RowLayout {
    id: root

    // An AccountEntry.
    required property var account
    property alias subtitle: line.text
    property real avatarSize: 40
    property bool showsStatus: false

    spacing: 12

    RemoteImage {
        id: avatar
        Layout.preferredWidth: root.avatarSize
        Layout.preferredHeight: root.avatarSize
        url: root.account.avatarURL
        radius: root.avatarSize / 2

        Rectangle {
            anchors.fill: parent
            z: avatar.loaded ? -1 : 0
            radius: avatar.radius
            color: Theme.surfaceHi
            border.color: Qt.tint(color, Theme.stroke)
        }
        PlainText {
            anchors.centerIn: parent
            visible: !avatar.loaded
            text: root.account.initial
            size: Math.round(root.avatarSize * 0.375)
            weight: Font.Bold
            color: Theme.muted
        }
    }
    ColumnLayout {
        spacing: 2

        RowLayout {
            spacing: 6

            PlainText {
                Layout.fillWidth: true
                Layout.maximumWidth: Math.ceil(implicitWidth)
                text: root.account.title
                size: 13.5
                weight: Font.DemiBold
                maximumLineCount: 1
            }
            MainBadge { visible: root.account.isMain }
            AccountStatusBadge {
                visible: root.showsStatus && !root.account.valid
                expired: root.account.expired
            }
        }
        PlainText {
            id: line
            Layout.fillWidth: true
            size: 11.5
            color: Theme.muted
            maximumLineCount: 1
        }
    }
}
