import QtQuick

// Gives its parent a tooltip. The bubble exists only while the pointer is there.
HoverHandler {
    id: root

    property string text
    property QtObject bubble
    // No bubble comes while it is held.
    property bool held: false

    // Until the pointer comes again.
    function putAway() {
        // Closed at once, so that one still waiting out its delay can't open before it is gone.
        if (bubble) {
            bubble.visible = false
            bubble.destroy()
        }
        bubble = null
    }

    // An item that leaves its window, as a row that goes does before it is destroyed, takes its bubble with it.
    readonly property Connections leaving: Connections {
        target: root.parent
        function onWindowChanged(window: Window) {
            if (!window)
                root.putAway()
        }
    }

    onHeldChanged: if (held) putAway()
    onHoveredChanged: {
        putAway()
        bubble = hovered && text !== "" && !held
            ? Qt.createComponent("TipBubble.qml").createObject(parent, {text: Qt.binding(() => root.text)})
            : null
    }
}
