#include "roblox/live/RejoinRules.h"

#include "core/Clock.h"

using namespace Qt::StringLiterals;

namespace {

const QList<qint64> noRejoin{264, RejoinRules::kickedByGame, 268, RejoinRules::joinedElsewhere, 524, 600};
const QStringList refusingWords{"ban", "exploit", "cheat", "moderat", "violat"};
const QStringList askingWords{
    "rejoin",  "re-join", "could not be loaded", "couldn't be loaded", "failed to load", "try again",
    "profile", "data",    "reconnect",           "shutting down",      "restart",        "update",
};

constexpr qsizetype mostAttempts = 3;
constexpr Duration attemptsCountFor = 15min;

QString reasonText(const LogState &state, qint64 reason)
{
    return state.kickMessage ? u"“%1”"_s.arg(*state.kickMessage) : QString::number(reason);
}

} // namespace

bool RejoinRules::asksToRejoin(const std::optional<QString> &message)
{
    const auto isSaid = [lower = message.value_or("").toLower()](const QString &word) { return lower.contains(word); };
    return std::ranges::none_of(refusingWords, isSaid) && std::ranges::any_of(askingWords, isSaid);
}

bool RejoinRules::allowsRejoin(qint64 reason, const std::optional<QString> &kickMessage)
{
    return !noRejoin.contains(reason) || (reason == kickedByGame && asksToRejoin(kickMessage));
}

bool RejoinRules::takeAttempt(QList<QDateTime> &attempts, const QDateTime &now)
{
    attempts.removeIf([&](const QDateTime &attempt) { return now - attempt >= attemptsCountFor; });
    if (attempts.size() >= mostAttempts)
        return false;
    attempts << now;
    return true;
}

QString RejoinRules::refusalText(const QString &title, const LogState &state, qint64 reason)
{
    return u"%1 was disconnected (%2); not rejoining for this kind of kick."_s.arg(title, reasonText(state, reason));
}

QString RejoinRules::rejoinText(const QString &title, const LogState &state, qint64 reason)
{
    const QString why = state.hijack ? "window signed in as another account" : reasonText(state, reason);
    const QString where = state.server.privateTarget ? "the private server" : "the server";
    return u"%1 was disconnected (%2); rejoining %3."_s.arg(title, why, where);
}
