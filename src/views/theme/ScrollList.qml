import QtQuick
import QtQuick.Templates as T

// A list that creates only the rows in sight.
ListView {
    id: root

    property bool showsScrollBar: true
    readonly property FocusFollower follower: FocusFollower { view: root }

    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true
    clip: true
    currentIndex: -1

    T.ScrollBar.vertical: ThinScrollBar {
        policy: root.showsScrollBar && root.orientation === ListView.Vertical ? T.ScrollBar.AsNeeded : T.ScrollBar.AlwaysOff
    }
}
