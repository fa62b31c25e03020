import QtQuick
import QtQuick.Layouts
import Oryn.Theme

// A row of a PeopleList; its children are the trailing actions.
Item {
    id: root

    required property int index
    required property var entry
    default property alias actions: row.data

    width: ListView.view?.width ?? 0
    height: 47

    RowLayout {
        id: row
        x: 28
        y: 6
        width: root.width - 2 * x
        height: 34
        spacing: 10

        Portrait {
            Layout.preferredWidth: 34
            Layout.preferredHeight: 34
            radius: 17
            url: root.entry.avatar
        }
        ColumnLayout {
            Layout.fillHeight: false
            spacing: 1

            RowLayout {
                spacing: 6

                PlainText {
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: root.entry.title
                    size: 13
                    weight: Font.DemiBold
                    maximumLineCount: 1
                }
                Rectangle {
                    visible: tag.text !== ""
                    implicitWidth: tag.implicitWidth + 10
                    implicitHeight: tag.implicitHeight + 2
                    radius: height / 2
                    color: Theme.robloxAccent

                    CapsLabel {
                        id: tag
                        anchors.centerIn: parent
                        text: root.entry.tag
                        color: Theme.onAccent
                        size: 9
                        tracking: 0.6
                    }
                }
                Spacer {}
            }
            PlainText {
                Layout.fillWidth: true
                text: root.entry.subtitle
                size: 11.5
                color: Theme.muted
                maximumLineCount: 1
            }
        }
    }
    RowDivider {
        x: row.x
        y: root.height - height
        width: row.width
        visible: root.index < (root.ListView.view?.count ?? 0) - 1
    }
}
