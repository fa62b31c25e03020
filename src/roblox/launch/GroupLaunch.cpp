/*
 * Finds servers for a group and leaves the starting to ClientStarter. together() looks for one
 * server with room for all, or else sends the first account ahead and has waitForServer() read
 * from its presence where it ended up. spread() gives each account its own server while there are
 * enough. Wherever no job id is known, serverOrAny() falls back to the place, and matchmaking
 * decides.
 */
#include "roblox/launch/GroupLaunch.h"

#include "core/Text.h"

using namespace Qt::StringLiterals;

namespace {

/// Other players keep joining while ours start one after the other.
constexpr qsizetype sparePlaces = 2;
// 25 polls 4 s apart give the account about 100 s to turn up, plus the time the requests take.
constexpr int presencePolls = 25;
constexpr Duration presenceInterval = 4s;

RobloxJoinTarget serverOrAny(qint64 placeId, const std::optional<QString> &jobId)
{
    return jobId ? RobloxJoinTarget::server(placeId, *jobId) : RobloxJoinTarget::place(placeId);
}

} // namespace

GroupLaunch::GroupLaunch(const LaunchContext &context, ClientStarter &starter)
    : m_use(context)
    , m_starter(starter)
{
}

Task<QStringList> GroupLaunch::together(QList<Account> accounts, qint64 placeId, QString app, CancelToken cancel)
{
    // Three accounts look for a server with five free places.
    auto jobId = co_await m_use.web.servers.findServer(placeId, accounts.size() + sparePlaces, cancel);
    QStringList lines;
    if (!jobId && accounts.size() > 1) {
        // Matchmaking picks a server for the first, and the others follow it there.
        const Account first = accounts.takeFirst();
        lines = co_await m_starter.spawn({first}, RobloxJoinTarget::place(placeId), app, std::nullopt, cancel);
        // If the first account didn't start, there is no presence to wait for, and the others go
        // straight to matchmaking.
        if (lines.isEmpty())
            jobId = co_await waitForServer(first, placeId, cancel);
        if (!jobId)
            lines << u"Couldn't see %1's server; the others joined the same game instead."_s.arg(first.title());
    }
    // After takeFirst() the list holds the followers alone, so the first account isn't started
    // twice. Without that detour it still holds everyone.
    lines += co_await m_starter.spawn(accounts, serverOrAny(placeId, jobId), app, std::nullopt, cancel);
    co_return lines;
}

Task<QStringList> GroupLaunch::spread(QList<Account> accounts, qint64 placeId, QSet<QString> avoid, QString app,
                                      CancelToken cancel)
{
    const QStringList jobIds = co_await m_use.web.servers.distinctServers(placeId, accounts.size(), avoid, cancel);
    QStringList lines;
    for (qsizetype turn = 0; turn < accounts.size(); ++turn) {
        // This wait counts towards the pace that spawn() keeps, since that is measured from the
        // previous attempt.
        if (turn > 0)
            co_await m_use.clock.sleep(m_use.spacing().draw(), cancel);
        // Past the end of the list value() yields a default string instead of failing, so the
        // accounts left over join by place.
        const auto target = serverOrAny(placeId, Text::nonEmpty(jobIds.value(turn)));
        lines += co_await m_starter.spawn({accounts.at(turn)}, target, app, std::nullopt, cancel);
    }
    // With five accounts and three servers, the line says that 3 were found and 2 joined via
    // matchmaking.
    if (jobIds.size() < accounts.size()) {
        lines << u"Only %1 open servers found; %2 joined via matchmaking and may share a server."_s.arg(jobIds.size())
                     .arg(accounts.size() - jobIds.size());
    }
    co_return lines;
}

Task<std::optional<QString>> GroupLaunch::waitForServer(Account account, qint64 placeId, CancelToken cancel)
{
    const auto userId = Text::integer(account.userId);
    if (!userId)
        co_return std::nullopt;
    const auto secret = co_await m_use.accounts.secret(account.id, cancel);
    if (!secret)
        co_return std::nullopt;

    for (int poll = 0; poll < presencePolls; ++poll) {
        m_use.showStatus(u"Waiting for %1 to reach a server…"_s.arg(account.title()));
        // Sleeps before it asks, as the client has only just been started.
        co_await m_use.clock.sleep(presenceInterval, cancel);
        const auto answer = co_await m_use.web.lookups.presence({*userId}, QString::fromUtf8(*secret), cancel);
        const RobloxLookups::PresenceEntry entry = answer.value(*userId);
        // Being in another place doesn't count, and neither does an entry that has no job id yet.
        if (entry.presence == RobloxFriend::Presence::InGame && entry.placeId == placeId && entry.jobId)
            co_return entry.jobId;
    }
    co_return std::nullopt;
}
