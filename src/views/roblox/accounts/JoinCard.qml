pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Accounts
import Oryn.Theme

Card {
    id: root

    required property JoinModel join

    spacing: 12

    Field {
        objectName: "joinField"
        Layout.fillWidth: true
        placeholderText: "Place ID, game link, server invite or private server link"
        text: root.join.field.text
        onTextEdited: root.join.field.text = text
    }
    RowLayout {
        visible: root.join.suggestions.count > 0
        spacing: 6

        Repeater {
            model: root.join.suggestions

            PillButton {
                required property var entry

                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                text: entry.label
                onClicked: root.join.field.text = entry.value
            }
        }
        Spacer {}
    }
    RowLayout {
        spacing: 8

        JoinStatus {
            Layout.maximumWidth: implicitWidth
            field: root.join.field
        }
        IconLabel {
            visible: root.join.isSaved
            symbol: "bookmark.fill"
            text: "Saved"
            size: 12
            color: Theme.muted
        }
        PillButton {
            visible: root.join.isPrivate && !root.join.isSaved
            symbol: "bookmark"
            text: "Save"
            tip: "Keep this private server for later and for swarm groups"
            onClicked: root.join.save()
        }
        PlainText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            text: root.join.launcherLine
            size: 12
            color: Theme.muted
        }
        PillButton {
            visible: root.join.showsTogether
            enabled: root.join.hasTarget
            symbol: "person.3.sequence.fill"
            text: "Together · one server"
            tip: "All selected accounts land in the same public server of this game"
            onClicked: root.join.launchTogether()
        }
        PillButton {
            enabled: root.join.canLaunch
            kind: PillButton.Primary
            accent: Theme.robloxAccent
            symbol: "play.fill"
            text: root.join.launchText
            onClicked: root.join.launch()
        }
    }
}
