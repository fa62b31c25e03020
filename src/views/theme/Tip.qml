import QtQuick

// Gives its parent a tooltip. The bubble exists only while the pointer is there.
HoverHandler {
    id: root

    property string text
    property QtObject bubble

    onHoveredChanged: {
        bubble?.destroy()
        bubble = hovered && text !== ""
            ? Qt.createComponent("TipBubble.qml").createObject(parent, {text: Qt.binding(() => root.text)})
            : null
    }
}
