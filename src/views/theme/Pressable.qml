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
    // Return presses it from anywhere on its page or sheet, unless a text field or a focused button takes the key.
    property bool isDefault: false

    function press() {
        if (enabled)
            clicked()
    }

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    Accessible.role: Accessible.Button
    Accessible.name: text || tip

    // A focus that shows no ring, as the one that a menu gives back to its control after a click, leaves Return to
    // the page's default button.
    Keys.onShortcutOverride: event => event.accepted = root.visualFocus
                                                       && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()

    Tip { id: tooltip }
    FocusRing {
        visible: root.visualFocus
        innerRadius: root.radius
    }
    Shortcut {
        sequences: root.isDefault ? ["Return", "Enter"] : []
        enabled: root.enabled && root.visible
        autoRepeat: false
        onActivated: root.press()
    }
}
