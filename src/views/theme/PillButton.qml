pragma ComponentBehavior: Bound

import QtQuick
import Oryn.Theme

Pressable {
    id: root

    enum Kind { Primary, Secondary, Danger, Ghost }

    property int kind: PillButton.Secondary
    // The fill of a primary button.
    property color accent: Theme.accent
    property string symbol
    // Shows a spinner in place of the label, and keeps its size.
    property bool busy: false

    readonly property color fill: [accent, Theme.surfaceHi, Theme.alpha(Theme.danger, 0.14), "transparent"][kind]
    readonly property color ink: [Theme.onAccent, Theme.text, Theme.danger, Theme.text][kind]
    readonly property real lift: hovered && enabled ? 0.06 : 0

    horizontalPadding: 14
    verticalPadding: 8
    scale: Theme.scale(down ? 0.97 : 1)
    opacity: enabled || busy ? 1 : 0.45

    contentItem: IconLabel {
        visible: !root.busy
        centered: true
        symbol: root.symbol
        text: root.text
        weight: Font.DemiBold
        color: Theme.brighter(root.ink, root.lift)
    }
    background: Rectangle {
        radius: root.radius
        color: Theme.alpha(Theme.brighter(root.fill, root.lift), root.down ? 0.8 : 1)
    }

    Lazy {
        anchors.centerIn: parent
        active: root.busy

        Spinner { color: root.ink }
    }
}
