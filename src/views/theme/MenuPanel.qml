import QtQuick
import QtQuick.Templates as T
import Oryn.Theme

// The popup of a menu or a drop-down. It never covers what opened it, so that a second click there reaches the control
// again: it opens below, or above where it doesn't fit below and there is more room above; a submenu opens to the
// right, or to the left where it doesn't fit to the right.
FocusPopup {
    id: root

    // What it keeps clear of, in its parent's coordinates and with the gap around it: the control that opened it, the
    // point that was clicked, or the entry of a submenu.
    property rect opening
    property bool beside: false
    // The height that shows every entry, padding included.
    property real fullHeight
    // An entry that comes up under a pointer at rest isn't pointed at until the pointer moves.
    property bool pointerMoved: false

    readonly property Item overlay: T.Overlay.overlay
    // Where `opening` lies in the window. It is taken again at each frame while the popup is open, since what opened it
    // moves when the window is resized.
    property rect placed
    readonly property real roomAbove: placed.y - margins
    readonly property real roomBelow: (overlay?.height ?? 0) - margins - placed.y - placed.height
    readonly property bool above: fullHeight > roomBelow && roomAbove > roomBelow
    readonly property bool left: placed.x + placed.width + width > (overlay?.width ?? 0) - margins
                                 && placed.x - width >= margins

    readonly property Connections follow: Connections {
        target: root.visible ? root.overlay?.Window.window ?? null : null

        function onAfterAnimating() {
            root.measure()
        }
    }
    readonly property Connections watch: Connections {
        target: Input
        enabled: root.visible && !root.pointerMoved

        function onPointerMoved() {
            root.pointerMoved = true
        }
    }

    function measure() {
        const now = parent ? parent.mapToItem(null, opening) : Qt.rect(0, 0, 0, 0)
        if (now.x !== placed.x || now.y !== placed.y || now.width !== placed.width || now.height !== placed.height)
            placed = now
    }

    x: !beside ? opening.x : left ? opening.x - width : opening.x + opening.width
    y: beside ? opening.y - topPadding : above ? opening.y - height : opening.y + opening.height
    // With room for a few entries at the least; where not even that is left, it is moved into the window.
    height: beside ? Math.min(fullHeight, (overlay?.height ?? 0) - 2 * margins)
                   : Math.min(fullHeight, Math.max(above ? roomAbove : roomBelow, 100))
    margins: 8
    padding: 5
    onAboutToShow: {
        measure()
        pointerMoved = false
    }

    background: PopupSurface {}
}
