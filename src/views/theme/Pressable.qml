import QtQuick
import QtQuick.Templates as T

// A button without a look: the base of everything that is clicked. Tab reaches it; Space and Return press it.
T.AbstractButton {
    id: root

    property alias tip: tooltip.text
    // The tip stays away while this holds, and until the pointer comes again.
    property alias tipHeld: tooltip.held
    // The corner radius of the focus ring.
    property real radius: 10
    // Return presses it from anywhere on its page or sheet while it can be seen, unless a text field or a focused
    // button takes the key.
    property bool isDefault: false

    function press() {
        if (enabled)
            clicked()
    }

    function pressByKey(event: KeyEvent) {
        event.accepted = visualFocus
        if (visualFocus)
            press()
    }

    // Whether its middle lies within the window and within every part of the page that shows only what lies inside
    // it, as a page that scrolls.
    function inSight(): bool {
        const middle = Qt.point(width / 2, height / 2)
        for (let item = parent; item; item = item.parent) {
            if ((item.clip || !item.parent) && !item.contains(mapToItem(item, middle)))
                return false
        }
        return true
    }

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    Accessible.role: Accessible.Button
    Accessible.name: text || tip

    // A focus that shows no ring, as the one that a menu gives back to its control after a click, is no place of the
    // keyboard's: Return is the page's default button's, or nobody's.
    Keys.onShortcutOverride: event => event.accepted = root.visualFocus
                                                       && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
    Keys.onReturnPressed: event => root.pressByKey(event)
    Keys.onEnterPressed: event => root.pressByKey(event)

    Tip { id: tooltip }
    FocusRing {
        visible: root.visualFocus
        innerRadius: root.radius
    }
    Shortcut {
        sequences: root.isDefault ? ["Return", "Enter"] : []
        enabled: root.enabled && root.visible
        autoRepeat: false
        onActivated: if (root.inSight()) root.press()
    }
}
