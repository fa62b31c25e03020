import QtQuick
import Oryn.Theme

// All text goes through this, so that a name from outside is never read as markup.
Text {
    property real size: Theme.body
    property int weight: Font.Normal
    property bool mono: false
    property bool wrap: false

    textFormat: Text.PlainText
    font: Theme.font(size, weight, mono)
    color: Theme.text
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
