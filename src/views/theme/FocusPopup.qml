import QtQuick
import QtQuick.Templates as T

// A popup that takes the keyboard focus and gives it back, so that Tab goes on from where it was.
T.Popup {
    id: root

    property Item previousFocus

    focus: true
    onAboutToShow: previousFocus = root.parent?.Window.activeFocusItem ?? null
    onClosed: {
        if (previousFocus && previousFocus.Window.activeFocusItem === previousFocus.Window.contentItem)
            previousFocus.forceActiveFocus(previousFocus instanceof Pressable ? Qt.TabFocusReason : Qt.PopupFocusReason)
    }
}
