pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Accounts
import Oryn.Theme

FocusScope {
    id: root

    required property AccountsViews views
    readonly property GamePickerModel model: views.picker(root)

    signal picked(string gameId)
    signal cancelled

    implicitWidth: 440
    implicitHeight: 460
    focus: true

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12

        RowLayout {
            PlainText {
                Layout.fillWidth: true
                text: "Add account"
                size: 18
                weight: Font.Bold
            }
            PillButton {
                text: "Cancel"
                onClicked: root.cancelled()
            }
        }
        PlainText {
            text: "Pick the game this account is for."
            size: 12.5
            color: Theme.muted
        }
        SearchField {
            Layout.fillWidth: true
            focus: true
            placeholderText: "Search games"
            onTextEdited: root.model.query = text
            onAccepted: if (root.model.firstMatch !== "") root.picked(root.model.firstMatch)
        }
        PlainText {
            Layout.fillWidth: true
            Layout.topMargin: 20
            visible: root.model.firstMatch === ""
            horizontalAlignment: Text.AlignHCenter
            text: "No game matches “" + root.model.query + "”."
            size: Theme.callout
            color: Theme.faint
        }
        ScrollPage {
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Room for a row's focus ring.
            Layout.margins: -3
            padding: 3
            spacing: 2

            Repeater {
                model: root.model.matches.rows

                Pressable {
                    id: row

                    required property var entry

                    Layout.fillWidth: true
                    implicitHeight: 44
                    horizontalPadding: 10
                    text: entry.gameName
                    onClicked: root.picked(entry.gameId)

                    contentItem: RowLayout {
                        spacing: 12

                        AccountGameIcon {
                            visible: !!game
                            game: root.model.matches.info(row.entry.gameId)
                            size: 28
                        }
                        PlainText {
                            Layout.fillWidth: true
                            text: row.text
                            size: 13.5
                            weight: Font.DemiBold
                        }
                        PlainText {
                            text: row.entry.accountCount === 0 ? "No accounts" : row.entry.accountCount + " accounts"
                            size: 12
                            color: Theme.faint
                        }
                        Icon {
                            symbol: "chevron.right"
                            size: 11
                            bold: true
                            color: Theme.faint
                        }
                    }
                }
            }
        }
    }
}
