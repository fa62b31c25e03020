import QtQuick
import QtQuick.Templates as T

T.ToolTip {
    id: root

    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? parent.height + 6 : 0
    implicitWidth: Math.min(340, Math.ceil(implicitContentWidth) + 18)
    implicitHeight: implicitContentHeight + 10
    margins: 6
    horizontalPadding: 9
    verticalPadding: 5
    delay: 600
    enabled: false
    closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnReleaseOutside

    Component.onCompleted: visible = true

    contentItem: PlainText {
        text: root.text
        size: 12
        wrap: true
    }
    background: PopupSurface { radius: 7 }
}
