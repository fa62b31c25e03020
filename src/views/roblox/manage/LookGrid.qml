import QtQuick
import Oryn.Theme

// Five columns of LookCells on a page that scrolls.
Grid {
    required property ScrollPage page
    readonly property real cellWidth: (page.width - 2 * page.horizontalPadding - (columns - 1) * spacing) / columns
    // How far down the cells are built: a little past what the page shows, so that Tab finds the next row.
    readonly property real reach: page.contentY + page.height + 150 - y

    columns: 5
    spacing: 10
    opacity: enabled ? 1 : 0.6
}
