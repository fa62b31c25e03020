import QtQuick
import QtQuick.Templates as T
import Oryn.Theme

// Holds MenuEntry, MenuDivider and MenuHeader items, Repeaters of them, and further AppMenus. Inside another menu it is
// the entry that opens it; a MenuOpener opens the outermost.
// Not Qt's Menu, which loses the order of a Repeater's items when they change after it has been shown.
MenuEntry {
    id: root

    default property alias content: entries.data
    property alias title: root.text

    readonly property bool isOpen: panel.visible

    // Opens it clear of `opening`, a rectangle in `item`. A press on `item` leaves the menu open when `item` is the
    // control that opened it, so that the click can close it.
    function popup(item: Item, opening: rect, control: Item) {
        panel.parent = item
        panel.opener = control ?? null
        panel.opening = opening
        entries.selected = null
        panel.open()
        entries.forceActiveFocus()
    }

    function close() {
        panel.close()
    }

    function openBeside() {
        if (!panel.visible)
            popup(root, Qt.rect(-2, 0, width + 4, height))
    }

    function enter() {
        openBeside()
        entries.step(1)
    }

    opensMenu: true
    highlighted: column?.selected === root
    onHighlightedChanged: if (!highlighted) panel.close()
    onClicked: hovered ? openBeside() : enter()

    Keys.onRightPressed: enter()

    Timer {
        interval: 200
        running: root.pointed && root.enabled
        onTriggered: root.openBeside()
    }
    MenuPanel {
        id: panel
        beside: root.column !== null
        width: Math.min(420, Math.max(160, entries.widest)) + leftPadding + rightPadding
        fullHeight: entries.height + topPadding + bottomPadding
        closePolicy: T.Popup.CloseOnEscape | (root.column ? T.Popup.CloseOnPressOutsideParent
                                                          : panel.opener && panel.opener === panel.parent
                                                            ? T.Popup.CloseOnPressOutside | T.Popup.CloseOnPressOutsideParent
                                                            : T.Popup.CloseOnPressOutside)
        onAboutToHide: entries.selected = null

        contentItem: Flickable {
            id: scroller
            contentHeight: entries.height
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            T.ScrollBar.vertical: ThinScrollBar {}

            FocusFollower { view: scroller }
            MenuColumn {
                id: entries
                width: scroller.width
                pointerMoved: panel.pointerMoved
                onFinished: {
                    panel.close()
                    root.column?.finished()
                }

                Keys.onLeftPressed: if (root.column) panel.close()
            }
        }
    }
}
