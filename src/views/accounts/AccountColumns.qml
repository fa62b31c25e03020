import QtQuick

// The widths of the table's columns. In a narrow window they give up their slack, or no name would fit beside them.
QtObject {
    required property bool showGame
    required property real tableWidth

    readonly property real squeeze: Math.max(0, Math.min(1, ((showGame ? 860 : 680) - tableWidth) / 220))
    readonly property int game: 170 - 78 * squeeze
    readonly property int status: 120 - 34 * squeeze
    readonly property int lastUsed: 130 - 32 * squeeze
    readonly property int actions: 34
    readonly property int spacing: 12
}
