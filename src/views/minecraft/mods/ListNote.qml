import QtQuick
import QtQuick.Layouts
import Oryn.Theme

// What a list of mods says while it has no rows.
PlainText {
    Layout.fillWidth: true
    Layout.margins: 24
    horizontalAlignment: Text.AlignHCenter
    size: Theme.callout
    color: Theme.faint
}
