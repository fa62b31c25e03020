import QtQuick
import Oryn.Theme

Badge {
    required property bool installed
    required property bool running

    text: running ? "Running" : installed ? "Installed" : "Not installed"
    color: running ? Theme.success : installed ? Theme.info : Theme.faint
    implicitHeight: 26
    horizontalPadding: 10
    size: 12
    weight: Font.DemiBold
    radius: 7
    tint: 0.18
}
