import QtQuick
import QtQuick.Templates as T
import Oryn.Theme

// A popup that takes the keyboard focus and gives it back, so that Tab goes on from where it was.
T.Popup {
    id: root

    // What gets the focus when the popup closes, as the control that opened a menu; without one, what had it before.
    // The focus that a click left in a field further up would otherwise come back there and scroll the page to it.
    property Item opener
    property Item previousFocus
    // Whether it gets its focus ring back, as when the keyboard had brought it there. It gets it too when the keyboard
    // closed the popup, as Escape does, so that the keyboard is left in a place that can be seen.
    property bool previousFocusShown

    focus: true
    onAboutToShow: {
        const focused = root.parent?.Window.activeFocusItem ?? null
        previousFocus = opener ?? focused
        previousFocusShown = previousFocus === focused && previousFocus?.visualFocus === true
    }
    onClosed: {
        if (previousFocus && previousFocus.Window.activeFocusItem === previousFocus.Window.contentItem)
            previousFocus.forceActiveFocus(previousFocusShown || Input.keyboard ? Qt.TabFocusReason : Qt.PopupFocusReason)
    }
}
