import Oryn.Theme

AccountBadge {
    text: "MAIN"
    symbol: "star.fill"
    ink: Theme.onAccent
    color: Theme.accent
}
