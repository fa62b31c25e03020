import QtQuick
import QtQuick.Templates as T
import Oryn.Theme

// The frame of sheets and dialogs: centred, never larger than the window, and the only thing that takes input.
FocusPopup {
    parent: T.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: Math.min(contentWidth + leftPadding + rightPadding, (parent?.width ?? 0) - 32)
    height: Math.min(contentHeight + topPadding + bottomPadding, (parent?.height ?? 0) - 32)
    modal: true
    closePolicy: T.Popup.CloseOnEscape
    // The keyboard that opened it goes on from its first control.
    onOpened: if (Input.keyboard) TabOrder.focusFirst(contentItem)

    background: PopupSurface {
        radius: 16
        color: Theme.bg
    }
    T.Overlay.modal: Rectangle { color: Theme.alpha("black", 0.55) }
}
