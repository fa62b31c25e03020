#pragma once

#include <QDateTime>
#include <QStringList>
#include <optional>

/// What a client's log says about its input. The client logs a counter that stands still once it has had none for ten
/// minutes.
struct IdleState {
    /// The estimated start of the time without input; none while the counter moves.
    std::optional<QDateTime> since;
    /// The time of the newest sample.
    QDateTime seen;

    static std::optional<IdleState> in(const QStringList &lines);
    /// Reads the end of a player log, so it belongs on a worker thread.
    static std::optional<IdleState> read(const QString &log);

    bool operator==(const IdleState &) const = default;
};

/// Whether the nudges of one window register with the game.
struct NudgeCheck {
    /// The latest nudge that the log has not refuted.
    std::optional<QDateTime> tried;
    /// The nudges in a row that didn't register.
    int misses = 0;

    /// The moment from which the window is to count as idle, if the log gives one that can be believed.
    std::optional<QDateTime> update(const IdleState &state);

    bool operator==(const NudgeCheck &) const = default;
};
