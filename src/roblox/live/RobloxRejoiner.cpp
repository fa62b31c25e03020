#include "roblox/live/RobloxRejoiner.h"

#include "core/Log.h"
#include "core/Observable.h"
#include "roblox/live/RejoinRules.h"
#include "roblox/web/Roblox.h"

namespace {

constexpr char enabledKey[] = "autoRejoin";
constexpr Duration oldestLog = 1h;

struct Reading {
    QString log;
    LogTail tail;
    QStringList lines;
};

/// Oldest first, so that a user's newest private link is the one that stays.
QList<Reading> readRecentLogs(const QString &folder, const QDateTime &now, const QHash<QString, LogTail> &tails)
{
    QList<Reading> readings;
    for (const RobloxLog::File &log : RobloxLog::playerLogs(folder, now - oldestLog)) {
        Reading reading{.log = log.path, .tail = tails.value(log.path)};
        reading.lines = reading.tail.readNew(log);
        readings.prepend(reading);
    }
    return readings;
}

} // namespace

RobloxRejoiner::RobloxRejoiner(Dependencies dependencies)
    : m_uses(std::move(dependencies))
    , m_file(m_uses.folder + "/rejoin.json")
    , m_enabled(m_uses.settings.flag(enabledKey, true))
    , m_logs(m_uses.clock.now())
{
    if (auto stored = m_file.load([](const StrictJson &json) { return json.map(RobloxPrivateLink::fromJson); }))
        m_privateLinks = std::move(*stored);
}

void RobloxRejoiner::setEnabled(bool enabled)
{
    m_uses.settings.set(enabledKey, enabled);
    publish(this, m_enabled, enabled, &RobloxRejoiner::enabledChanged);
}

void RobloxRejoiner::report(const QString &event)
{
    Log::swarm.notice("Rejoin: " + event);
    publish(this, m_lastEvent, event, &RobloxRejoiner::lastEventChanged);
}

Task<> RobloxRejoiner::scan(CancelToken cancel)
{
    const auto readings = co_await inBackground(
        std::bind(readRecentLogs, m_uses.logsDir, m_uses.clock.now(), m_logs.tails()), cancel | m_lifetime.token());
    QStringList recent;
    for (const auto &[log, tail, lines] : readings) {
        m_logs.state(log).tail = tail;
        ingest(lines, log);
        recent << log;
    }
    m_logs.keepOnly(recent);
}

void RobloxRejoiner::ingest(const QStringList &lines, const QString &log)
{
    for (const QString &line : lines) {
        LogState &state = m_logs.state(log);
        if (const auto link = state.parse(line, m_uses.clock.now()))
            remember(*link, state.userId.value_or(""));
    }
}

void RobloxRejoiner::remember(const RobloxPrivateLink &link, const QString &userId)
{
    if (m_privateLinks.contains(userId) && m_privateLinks.value(userId).target() == link.target())
        return;
    m_privateLinks.insert(userId, link);

    QJsonObject json;
    for (const auto &[user, known] : m_privateLinks.asKeyValueRange())
        json.insert(user, known.toJson());
    m_file.save(json);
    emit privateLinksChanged();
    detach(m_uses.swarms.saveServer(link.target().inviteLink(m_uses.web.endpoints), link.target(), {}));
}

std::optional<Account> RobloxRejoiner::accountOf(const LogState &state) const
{
    for (const Account &account : m_uses.accounts.accounts(Roblox::gameId)) {
        if (account.userId == state.userId)
            return account;
    }
    return std::nullopt;
}

Task<RobloxRejoiner::Decision> RobloxRejoiner::decide(LogState state, qint64 reason, bool spread, CancelToken cancel)
{
    const auto account = accountOf(state);
    const auto placeId = state.server.placeId;
    if (!account || !placeId)
        co_return Skip{"not a Oryn account"};
    if (!RejoinRules::allowsRejoin(reason, state.kickMessage) && !m_logs.kickedByHijack(state))
        co_return Skip{RejoinRules::refusalText(account->title(), state, reason)};
    if (!RejoinRules::takeAttempt(m_attempts[account->userId], m_uses.clock.now()))
        co_return Skip{account->title() + " keeps getting disconnected; gave up rejoining for now."};

    if (state.server.privateTarget)
        co_return Rejoin{account->id, *state.server.privateTarget};
    if (const auto job = m_logs.oldServer(state, spread))
        co_return Rejoin{account->id, RobloxJoinTarget::server(*placeId, *job)};
    const RobloxJoinTarget target = co_await freshTarget(account->userId, *placeId, spread, cancel);
    co_return Rejoin{account->id, target};
}

Task<RobloxJoinTarget> RobloxRejoiner::freshTarget(QString userId, qint64 placeId, bool spread, CancelToken cancel)
{
    QStringList jobs;
    if (spread)
        jobs = co_await m_uses.web.servers.distinctServers(placeId, 1, liveJobs({userId}), cancel | m_lifetime.token());
    co_return jobs.isEmpty() ? RobloxJoinTarget::place(placeId) : RobloxJoinTarget::server(placeId, jobs.first());
}
