import QtQuick
import QtQuick.Layouts
import Oryn.Theme

ColumnLayout {
    id: root

    required property var entry
    required property int index
    required property color accent

    signal installRequested

    spacing: 0

    RowDivider { visible: root.index > 0 }
    RowLayout {
        Layout.margins: 10
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        spacing: 12

        ModIcon {
            Layout.alignment: Qt.AlignTop
            url: root.entry.icon
            size: 44
            accent: root.accent
        }
        ColumnLayout {
            spacing: 3

            RowLayout {
                spacing: 6

                PlainText {
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: root.entry.title
                    size: 13.5
                    weight: Font.DemiBold
                }
                PlainText {
                    Layout.fillWidth: true
                    text: "by " + root.entry.author
                    size: 11.5
                    color: Theme.faint
                }
            }
            PlainText {
                Layout.fillWidth: true
                text: root.entry.description
                size: 12
                color: Theme.muted
                wrap: true
                maximumLineCount: 2
            }
            IconLabel {
                symbol: "arrow.down.circle"
                text: root.entry.downloads
                size: 11
                spacing: 4
                color: Theme.faint
            }
        }
        StatusPill {
            Layout.alignment: Qt.AlignTop
            visible: root.entry.installed
            text: "Installed"
            color: Theme.success
        }
        PillButton {
            Layout.alignment: Qt.AlignTop
            visible: !root.entry.installed
            enabled: !root.entry.busy
            busy: root.entry.busy
            kind: PillButton.Primary
            accent: root.accent
            symbol: "plus"
            text: "Install"
            onClicked: root.installRequested()
        }
    }
}
