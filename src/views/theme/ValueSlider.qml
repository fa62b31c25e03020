import QtQuick
import QtQuick.Templates as T
import Oryn.Theme

T.Slider {
    id: root

    property color accent: Theme.accent

    implicitWidth: 200
    implicitHeight: 22
    stepSize: 1
    snapMode: T.Slider.SnapAlways
    opacity: enabled ? 1 : 0.45

    background: ProgressLine {
        y: (root.height - height) / 2
        width: root.width
        height: 4
        value: root.position
        color: root.accent
    }
    handle: Dot {
        x: root.visualPosition * (root.width - width)
        y: (root.height - height) / 2
        size: 16
        color: Theme.text

        FocusRing {
            visible: root.visualFocus
            innerRadius: 8
        }
    }
}
