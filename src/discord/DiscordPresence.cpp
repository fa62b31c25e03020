/*
 * Works out on each tick what the profile should show and sends it over DiscordIPC when it differs
 * from the last activity sent. tick() either withdraws the activity or goes to present(), which
 * picks the main account's game or the launcher line and hands it to send(). m_lastSent is the
 * shared memory of that: clearing it, as a settings change or a lost connection does, makes the
 * next tick send again. The waits take tokens from m_tick, so change() can stop a pass halfway.
 */
#include "discord/DiscordPresence.h"

#include "core/Observable.h"
#include "roblox/web/Roblox.h"

namespace {

constexpr char enabledKey[] = "discordRPC";
constexpr char showGameKey[] = "discordShowGame";
constexpr char showJoinKey[] = "discordJoin";

constexpr Duration tickPause = 5s;
constexpr int stateLineLimit = 32;

} // namespace

// The settings, the socket link and the game finder are all built from m_uses, so it must stay
// declared before them.
DiscordPresence::DiscordPresence(Dependencies dependencies)
    : m_uses(std::move(dependencies))
    , m_enabled(m_uses.settings.flag(enabledKey, true))
    , m_showGame(m_uses.settings.flag(showGameKey, true))
    , m_showJoin(m_uses.settings.flag(showJoinKey, false))
    , m_ipc(m_uses.socketFolders, m_uses.clock)
    , m_mainGame(m_uses.accounts, m_uses.activity, m_uses.web.lookups, m_uses.clock)
    , m_launcherStart(m_uses.clock.now())
{
    connect(&m_ipc, &DiscordIPC::lost, this, &DiscordPresence::noteDiscordGone);
}

void DiscordPresence::start()
{
    if (!std::exchange(m_started, true))
        detach(m_uses.clock.repeat(tickPause, [this] { return tick(); }, m_lifetime.token()));
}

void DiscordPresence::setEnabled(bool enabled)
{
    change(m_enabled, enabledKey, enabled);
}

void DiscordPresence::setShowGame(bool show)
{
    change(m_showGame, showGameKey, show);
}

void DiscordPresence::setShowJoin(bool show)
{
    change(m_showJoin, showJoinKey, show);
}

void DiscordPresence::change(bool &setting, const char *key, bool value)
{
    // A tick under way would go on to send what the user has just chosen to hide.
    m_tick.cancel();
    m_lastSent.reset();
    m_mainGame.forget();
    m_uses.settings.set(key, value);
    publish(this, setting, value, &DiscordPresence::settingsChanged);
}

Task<> DiscordPresence::tick()
{
    if (!m_enabled)
        co_await withdraw(m_tick.next());
    else if (m_uses.applicationId.isEmpty())
        setStatus({.text = "No Discord application id is set"});
    else
        co_await present(m_tick.next());
}

Task<> DiscordPresence::withdraw(CancelToken cancel)
{
    if (m_ipc.connected()) {
        // The activity is cleared while the connection is still open; after that the connection
        // serves no purpose.
        co_await m_ipc.setActivity(std::nullopt, m_uses.applicationId, cancel);
        m_ipc.close();
    }
    m_lastSent.reset();
    m_shown.reset();
    setStatus({.text = "Off"});
}

Task<> DiscordPresence::present(CancelToken cancel)
{
    const QStringList names = runningGames();
    // The start time is set when the first game appears and kept while others come and go. It is
    // cleared only once none is running.
    if (names.isEmpty())
        m_playingSince.reset();
    else if (!m_playingSince)
        m_playingSince = m_uses.clock.now();
    const QString line = DiscordActivity::activityLine(names, stateLineLimit);

    std::optional<DiscordActivity::Game> game;
    if (m_showGame && names.contains(Roblox::gameName))
        game = co_await m_mainGame.currentGame(cancel);
    // The timer compares the new game with m_shown, so it must be updated before m_shown is
    // overwritten.
    if (game)
        updateTimer(*game);
    m_shown = game;

    if (game) {
        const DiscordActivity::Experience shown = co_await experience(game->placeId, cancel);
        const QJsonArray buttons = DiscordActivity::buttons(*game, m_showJoin, m_uses.web.endpoints);
        co_await send(DiscordActivity::roblox(line, m_shownSince, shown, buttons), shown.title(), cancel);
    } else {
        // With no game running, the time counts from when this object was created.
        co_await send(DiscordActivity::launcher(line, m_playingSince.value_or(m_launcherStart)),
                      names.isEmpty() ? "launcher" : line, cancel);
    }
}

QStringList DiscordPresence::runningGames() const
{
    QStringList names;
    for (const Game *game : m_uses.library.games()) {
        if (game->isRunning())
            names << game->name();
    }
    return names;
}

void DiscordPresence::updateTimer(const DiscordActivity::Game &game)
{
    const bool samePlace = m_shown && m_shown->placeId == game.placeId;
    // Same place and same server: the timer runs on.
    if (samePlace && m_shown->jobId == game.jobId)
        return;
    // A matching visit supplies the real join time; if the job id isn't known, the place alone
    // decides. Without a match, a new place starts from now, while a change of server within one
    // place keeps the old start. Going from place 5 to place 7 restarts the timer; going from job
    // "a" to "b" in place 5 doesn't.
    const auto &visit = m_uses.activity.current();
    if (visit && visit->placeId == game.placeId && (!game.jobId || game.jobId == visit->jobId))
        m_shownSince = visit->joinedAt;
    else if (!samePlace)
        m_shownSince = m_uses.clock.now();
}

Task<DiscordActivity::Experience> DiscordPresence::experience(qint64 placeId, CancelToken cancel)
{
    if (!m_experiences.contains(placeId)) {
        // A result without a name or icon is stored as well. A cancelled wait throws before the
        // insert, so that place is looked up again.
        const RobloxAPI::GameInfo info = co_await m_uses.web.api.game(placeId, cancel);
        m_experiences.insert(placeId, {.name = info.name, .icon = info.icon});
    }
    co_return m_experiences.value(placeId);
}

Task<> DiscordPresence::send(QJsonObject activity, QString subject, CancelToken cancel)
{
    // An unchanged activity is sent again only if the connection is gone.
    if (activity != m_lastSent || !m_ipc.connected()) {
        co_await m_ipc.setActivity(activity, m_uses.applicationId, cancel);
        // Also remembered after a refusal, so the same activity isn't offered at every tick;
        // lastError() keeps the refusal in the status meanwhile.
        m_lastSent = activity;
    }
    if (!m_ipc.connected())
        noteDiscordGone();
    else if (const auto &refusal = m_ipc.lastError())
        setStatus({.text = "Discord refused it: " + *refusal, .connected = true});
    else
        setStatus({.text = "Showing " + subject, .connected = true});
}

void DiscordPresence::noteDiscordGone()
{
    // Makes the next tick send again, which also tries to reconnect.
    m_lastSent.reset();
    // The connection can also end after the user has switched the feature off, and then the status
    // must stay "Off".
    setStatus({.text = m_enabled ? "Discord isn't running" : "Off"});
}

void DiscordPresence::setStatus(Status status)
{
    publish(this, m_status, std::move(status), &DiscordPresence::statusChanged);
}
