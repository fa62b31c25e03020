#pragma once

#include "roblox/live/LogState.h"

/// Which disconnects are worth a rejoin, and how they are told to the user.
namespace RejoinRules {

constexpr qint64 kickedByGame = 267;
constexpr qint64 joinedElsewhere = 273;

/// Whether a game's kick message is about a passing fault and not about the player.
bool asksToRejoin(const std::optional<QString> &message);
/// False for the codes that mean the account isn't wanted there or is playing somewhere else.
bool allowsRejoin(qint64 reason, const std::optional<QString> &kickMessage);

/// Counts an attempt among one user's `attempts`, unless there were three in the last quarter of an hour.
bool takeAttempt(QList<QDateTime> &attempts, const QDateTime &now);

QString refusalText(const QString &title, const LogState &state, qint64 reason);
QString rejoinText(const QString &title, const LogState &state, qint64 reason);

} // namespace RejoinRules
