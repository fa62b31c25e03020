import QtQuick
import Oryn.Theme

// A small heading in heavy, spaced capitals.
PlainText {
    property real tracking: 0.7

    function tracked(base: font): font {
        base.letterSpacing = tracking
        return base
    }

    size: 10
    font: tracked(Theme.font(size, Font.ExtraBold))
    color: Theme.faint
}
