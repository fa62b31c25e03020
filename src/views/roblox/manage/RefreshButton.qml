import Oryn.Theme

PillButton {
    symbol: "arrow.clockwise"
    tip: "Refresh"
}
