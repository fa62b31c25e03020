import QtQuick

// Gives its parent a tooltip. The bubble exists only while the pointer is there.
HoverHandler {
    id: root

    property string text
    property QtObject bubble

    // Until the pointer comes again.
    function putAway() {
        bubble?.destroy()
        bubble = null
    }

    onHoveredChanged: {
        putAway()
        bubble = hovered && text !== ""
            ? Qt.createComponent("TipBubble.qml").createObject(parent, {text: Qt.binding(() => root.text)})
            : null
    }
}
