#include "roblox/live/ActivityWatcher.h"

#include "core/Async.h"
#include "core/Observable.h"
#include "core/Stored.h"
#include "roblox/live/VisitHistory.h"
#include "roblox/web/Roblox.h"

namespace {

constexpr Duration pollPause = 1s;
constexpr char lookupRegionKey[] = "lookupRegion";
/// The history keeps a few dozen visits of some 300 bytes each, and is written again as soon as it is loaded.
constexpr qint64 largestHistory = 1 << 20;

} // namespace

ActivityWatcher::ActivityWatcher(Dependencies dependencies)
    : m_uses(std::move(dependencies))
    , m_historyFile(m_uses.folder + "/history.json", DataFile::Style::Compact, nullptr, largestHistory)
    , m_lookupRegion(m_uses.settings.flag(lookupRegionKey, false))
    , m_follower(m_uses.logsDir)
{
    if (auto stored = m_historyFile.load([](const StrictJson &json) { return json.list(RobloxSession::fromJson); }))
        setHistory(std::move(*stored));
}

void ActivityWatcher::start(AltIds altIds)
{
    m_altIds = std::move(altIds);
    if (std::exchange(m_started, true))
        return;
    if (!std::ranges::all_of(m_history, [](const RobloxSession &visit) { return visit.userId.has_value(); }))
        detach(purgeAltHistory());
    detach(m_uses.clock.repeat(pollPause, [this] { return poll({}); }, m_lifetime.token()));
}

QList<platform::RunningApplication> ActivityWatcher::gameWindows() const
{
    QList<platform::RunningApplication> clients = m_uses.workspace.running(Roblox::bundleId);
    clients.removeIf([](const platform::RunningApplication &client) { return !client.regular; });
    return clients;
}

void ActivityWatcher::setLookupRegion(bool on)
{
    m_uses.settings.set(lookupRegionKey, on);
    publish(this, m_lookupRegion, on, &ActivityWatcher::lookupRegionChanged);
}

Task<> ActivityWatcher::poll(CancelToken cancel)
{
    if (!std::exchange(m_caughtUp, true) || m_current || !gameWindows().isEmpty())
        co_await catchUp(cancel | m_lifetime.token());
}

Task<> ActivityWatcher::catchUp(CancelToken cancel)
{
    auto read = [follower = m_follower, altIds = m_altIds(), now = m_uses.clock.now()]() mutable {
        auto news = follower.advance(altIds, now);
        return std::pair(std::move(follower), std::move(news));
    };
    std::optional<MainLogFollower::News> news;
    std::tie(m_follower, news) = co_await inBackground(std::move(read), cancel);

    const QDateTime now = m_uses.clock.now();
    if (news && news->switched) {
        endSession(now);
        m_privateTarget.reset();
    }
    for (const QString &line : news ? news->lines : QStringList()) {
        const QDateTime at = RobloxLog::stamp(line).value_or(now);
        for (const RobloxLog::Event &event : RobloxLog::events(line)) {
            if (apply(event, at))
                break;
        }
    }
    // Also without a log to read: the visit would otherwise stay current for as long as none turns up.
    if (m_current && gameWindows().isEmpty())
        endSession(now);
}

bool ActivityWatcher::apply(const RobloxLog::Event &event, const QDateTime &at)
{
    using namespace RobloxLog;
    if (const auto *link = std::get_if<PrivateLink>(&event)) {
        m_privateTarget = RobloxJoinTarget::privateServer(link->placeId, link->code);
    } else if (const auto *access = std::get_if<PrivateAccess>(&event)) {
        m_privateTarget = RobloxJoinTarget::privateAccess(access->placeId, access->accessCode);
    } else if (const auto *join = std::get_if<Join>(&event)) {
        beginSession(*join, at);
    } else if (const auto *server = std::get_if<ServerIP>(&event); server && m_current) {
        const QUuid id = m_current->id;
        update(id, [&](RobloxSession &visit) { visit.serverIP = server->address; });
        if (m_lookupRegion)
            detach(lookupServer(id, server->address));
    } else if (const auto *loaded = std::get_if<Loaded>(&event); loaded && m_current) {
        update(m_current->id, [&](RobloxSession &visit) { visit.userId = loaded->userId; });
    } else if (std::holds_alternative<ClientDisconnect>(event)) {
        endSession(at);
    } else {
        return false;
    }
    return true;
}

void ActivityWatcher::beginSession(const RobloxLog::Join &join, const QDateTime &at)
{
    endSession(at);
    RobloxSession visit{.placeId = join.placeId, .jobId = join.jobId, .joinedAt = at};
    if (m_privateTarget) {
        const bool isLink = m_privateTarget->kind == RobloxJoinTarget::Kind::PrivateServer;
        (isLink ? visit.linkPlaceId : visit.accessPlaceId) = m_privateTarget->placeId;
        (isLink ? visit.linkCode : visit.accessCode) = m_privateTarget->code;
    }
    publish(this, m_current, visit, &ActivityWatcher::currentChanged);
    detach(lookupGame(visit.id, visit.placeId));
}

void ActivityWatcher::endSession(const QDateTime &at)
{
    if (!m_current)
        return;
    RobloxSession visit = *m_current;
    visit.leftAt = at;
    publish(this, m_current, std::nullopt, &ActivityWatcher::currentChanged);
    if (QList<RobloxSession> history = m_history; VisitHistory::record(history, visit))
        setHistory(std::move(history));
}

Task<> ActivityWatcher::lookupGame(QUuid id, qint64 placeId)
{
    const RobloxAPI::GameInfo game = co_await m_uses.api.game(placeId, m_lifetime.token());
    update(id, [&](RobloxSession &visit) {
        visit.universeId = game.universe;
        visit.name = game.name;
        visit.iconURL = game.icon;
        visit.thumbURL = game.thumb;
    });
}

Task<> ActivityWatcher::lookupServer(QUuid id, QString ip)
{
    const auto region = co_await m_uses.api.region(ip, m_lifetime.token());
    update(id, [&](RobloxSession &visit) { visit.region = region; });
}

Task<> ActivityWatcher::purgeAltHistory()
{
    const QSet<QString> altIds = m_altIds();
    const auto joins = co_await inBackground(std::bind(VisitHistory::joinsIn, m_uses.logsDir), m_lifetime.token());
    if (auto purged = VisitHistory::withoutAlts(m_history, joins, altIds); purged != m_history)
        setHistory(std::move(purged));
}

void ActivityWatcher::update(QUuid id, const std::function<void(RobloxSession &)> &change)
{
    if (auto visit = m_current; visit && visit->id == id) {
        change(*visit);
        publish(this, m_current, std::move(visit), &ActivityWatcher::currentChanged);
    }
    QList<RobloxSession> history = m_history;
    if (const auto entry = std::ranges::find(history, id, &RobloxSession::id); entry != history.end()) {
        change(*entry);
        setHistory(std::move(history));
    }
}

void ActivityWatcher::setHistory(QList<RobloxSession> history)
{
    m_historyFile.save(Stored::array(history, &RobloxSession::toJson));
    publish(this, m_history, std::move(history), &ActivityWatcher::historyChanged);
}
