import QtQuick

// Its one child is created when the sheet opens and destroyed when it closes. The sheet is as large as that child's
// implicit size, unless `contentWidth` or `contentHeight` is set.
Modal {
    id: root

    default property Component content
    readonly property alias item: loader.item

    contentWidth: loader.implicitWidth
    contentHeight: loader.implicitHeight
    onAboutToShow: loader.active = true
    onClosed: loader.active = false

    contentItem: Lazy {
        id: loader
        active: false
        focus: true
        content: root.content
    }
}
