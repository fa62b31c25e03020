import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// Its children are stacked in a ColumnLayout that scrolls, centred when the page is wider than `maximumWidth`.
Flickable {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property real padding: 24
    property real horizontalPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    property real maximumWidth: Infinity
    property bool showsScrollBar: true
    readonly property FocusFollower follower: FocusFollower { view: root }

    contentWidth: width
    contentHeight: column.implicitHeight + topPadding + bottomPadding
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true
    clip: true

    T.ScrollBar.vertical: ThinScrollBar { policy: root.showsScrollBar ? T.ScrollBar.AsNeeded : T.ScrollBar.AlwaysOff }

    ColumnLayout {
        id: column
        x: Math.round((root.width - width) / 2)
        y: root.topPadding
        width: Math.min(root.width, root.maximumWidth) - 2 * root.horizontalPadding
        spacing: 22
    }
}
