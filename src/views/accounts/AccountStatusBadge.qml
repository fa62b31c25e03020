import Oryn.Theme

// For a session that is expired or was never checked; a valid one has no badge.
AccountBadge {
    property bool expired: false

    text: expired ? "SIGN IN AGAIN" : "UNCHECKED"
    ink: expired ? Theme.danger : Theme.muted
    color: expired ? Theme.alpha(Theme.danger, 0.14) : Theme.surfaceHi
}
