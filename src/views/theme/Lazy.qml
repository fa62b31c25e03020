import QtQuick

// Its one child exists only while it is `active`, fills it and gives it its implicit size.
// In Qt 6.4 a Loader can't do this for a file with "pragma ComponentBehavior: Bound".
FocusScope {
    id: root

    default property Component content
    property bool active: true
    property Item item
    property bool complete: false

    function reload() {
        const old = item
        item = null
        if (old) {
            old.visible = false
            old.destroy()
        }
        if (active && content) {
            item = content.createObject(root) as Item
            item.width = Qt.binding(() => root.width)
            item.height = Qt.binding(() => root.height)
        }
    }

    visible: active
    implicitWidth: item?.implicitWidth ?? 0
    implicitHeight: item?.implicitHeight ?? 0
    onActiveChanged: if (complete) reload()
    onContentChanged: if (complete) reload()
    Component.onCompleted: {
        complete = true
        reload()
    }
}
