pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Game
import Oryn.Theme

ColumnLayout {
    id: root

    required property PublicServersModel model
    required property GameLaunchModel launch

    readonly property bool blank: model.rows.count === 0 && model.error === ""

    spacing: 10

    RowLayout {
        spacing: 8

        SectionLabel { text: "Servers" }
        Spacer {}
        ChipPicker {
            options: root.model.sorts
            selection: root.model.sort
            onSelected: value => root.model.sort = value
        }
        PillButton {
            enabled: !root.model.loading
            symbol: "arrow.clockwise"
            tip: "Refresh servers"
            onClicked: root.model.reload()
        }
    }
    Card {
        padding: 6

        ServerError { text: root.model.error }
        Spinner {
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 16
            visible: root.blank && root.model.loading
        }
        PlainText {
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 16
            visible: root.blank && !root.model.loading
            text: "No public servers right now."
            color: Theme.faint
        }
        Repeater {
            model: root.model.rows

            PublicServerRow {
                launch: root.launch
                onInviteLinkRequested: root.model.copyInviteLink(entry.jobId)
            }
        }
        PillButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 8
            visible: root.model.hasMore
            enabled: !root.model.loading
            kind: PillButton.Ghost
            text: root.model.loading ? "Loading…" : "Load more"
            onClicked: root.model.loadMore()
        }
    }
}
