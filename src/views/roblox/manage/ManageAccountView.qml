pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Manage
import Oryn.Theme

Item {
    id: root

    required property ManageAccountViews views
    required property string accountId
    readonly property ManageAccountModel model: views.sheet(root, accountId)

    signal closeRequested

    component Tab: Lazy {
        required property string name
        required property ManageAccountModel sheet

        anchors.fill: parent
        active: sheet.tab === name && !sheet.removed
    }

    implicitWidth: 600
    implicitHeight: 620

    ColumnLayout {
        anchors.fill: parent
        visible: !root.model.removed
        spacing: 0

        ManageHeader {
            Layout.margins: 18
            sheet: root.model
            onDone: root.closeRequested()
        }
        ChipPicker {
            objectName: "manageTabs"
            Layout.leftMargin: 18
            Layout.bottomMargin: 10
            options: ["Requests", "Friends", "My accounts", "Appearance"]
            selection: root.model.tab
            accent: Theme.robloxAccent
            onSelected: value => root.model.tab = value
        }
        // The status line keeps its place while it is empty and holds one line, so that the tab below doesn't move
        // when a note comes or goes. A longer note is cut, and its tip has it whole.
        Item {
            Layout.fillWidth: true
            Layout.leftMargin: 18
            Layout.rightMargin: 18
            Layout.bottomMargin: 8
            implicitHeight: note.implicitHeight

            PlainText {
                id: note
                objectName: "manageNote"
                width: parent.width
                visible: text !== ""
                text: root.model.note
                size: 12
                color: Theme.muted

                Tip { text: note.truncated ? note.text : "" }
            }
        }
        RowDivider {}
        // The tabs share one place that the layout sizes whether or not a tab shows, so that a tab's content is made
        // at its size. A layout sizes a hidden item only in the frame after it shows, and Qt 6.4 then places a row of
        // the new content by what the row held before: a button that has appeared since, as one does when the first
        // answer is quick, stays in the row's corner over its neighbours.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Tab {
                name: "Requests"
                sheet: root.model
                RequestsTab { sheet: root.model }
            }
            Tab {
                name: "Friends"
                sheet: root.model
                FriendsTab { sheet: root.model }
            }
            Tab {
                name: "My accounts"
                sheet: root.model
                MyAccountsTab { sheet: root.model }
            }
            Tab {
                name: "Appearance"
                sheet: root.model
                AppearanceTab { sheet: root.model }
            }
        }
    }
    ColumnLayout {
        anchors.centerIn: parent
        visible: root.model.removed
        spacing: 14

        PlainText {
            text: "Account was removed."
            color: Theme.muted
        }
        PillButton {
            Layout.alignment: Qt.AlignHCenter
            text: "Close"
            onClicked: root.closeRequested()
        }
    }
}
