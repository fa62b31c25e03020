import QtQuick
import QtQuick.Layouts
import Oryn.Theme

// A tab's heading (its children) above a card of PersonRows. All of it scrolls, and only the rows in sight exist.
ScrollList {
    id: root

    default property alias heading: column.data
    property bool loading: false
    // Why nothing could be loaded, in the place of the spinner.
    property string failure
    property string emptyText
    readonly property real pagePadding: 18

    signal retry
    readonly property real cardPadding: 10

    topMargin: pagePadding + above.implicitHeight + above.spacing + cardPadding
    bottomMargin: pagePadding + cardPadding
    // The view keeps its rows in place, which would push a heading that has grown out of sight.
    onTopMarginChanged: contentY = originY - topMargin

    readonly property Item aboveCard: ColumnLayout {
        id: above
        parent: root.contentItem
        x: root.pagePadding
        y: root.originY - root.topMargin + root.pagePadding
        width: root.width - 2 * x
        spacing: 10

        ColumnLayout {
            id: column
            spacing: 10
        }
        Spinner {
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 30
            visible: root.loading && root.failure === ""
            size: 24
        }
        LoadFailure {
            Layout.fillWidth: true
            Layout.margins: 30
            text: root.loading ? root.failure : ""
            onRetry: root.retry()
        }
        Empty {
            visible: !root.loading && root.count === 0
            text: root.emptyText
        }
    }
    readonly property Item card: Card {
        parent: root.contentItem
        x: root.pagePadding
        y: root.originY - root.cardPadding
        z: -1
        width: root.width - 2 * x
        height: root.contentHeight + 2 * root.cardPadding
        visible: root.count > 0
    }
}
