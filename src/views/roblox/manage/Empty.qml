import QtQuick
import QtQuick.Layouts
import Oryn.Theme

// Stands in the place of a list that has no rows.
PlainText {
    Layout.fillWidth: true
    topPadding: 30
    bottomPadding: 30
    horizontalAlignment: Text.AlignHCenter
    size: Theme.callout
    color: Theme.faint
    wrap: true
}
