import QtQuick
import QtQuick.Templates as T

// Gives the focus back when `popup` closes, so that the keyboard goes on from where it was. Qt 6.4 doesn't.
QtObject {
    id: root

    required property T.Popup popup
    property Item origin
    property int reason: Qt.OtherFocusReason

    // Not the root object: as that, its handlers would look their names up in whichever file uses this one.
    readonly property Connections watcher: Connections {
        target: root.popup

        function onAboutToShow() {
            const focused = root.popup.parent?.Window.activeFocusItem ?? null
            // A dialog that a menu entry opens returns to where the menu would have.
            const ofMenu = focused?.menu?.focusReturn
            root.origin = ofMenu ? ofMenu.origin : focused
            root.reason = ofMenu ? ofMenu.reason : focused?.focusReason ?? Qt.OtherFocusReason
        }

        function onClosed() {
            if (root.origin?.visible && root.origin.Window.activeFocusItem === root.origin.Window.contentItem)
                root.origin.forceActiveFocus(root.reason)
        }
    }
}
