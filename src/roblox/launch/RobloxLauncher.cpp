/*
 * Turns each request into a job on the one queue and publishes status, alert and settings to the
 * interface. Account launches are filtered against those under way, recorded in m_underway and run
 * by runJob(); links go through launchURL() to runLink(). Both kinds call prepare() first, so that
 * flags and mods are in place before a client starts. The starter and the group launcher report
 * back through the two functions in m_use. Link handler changes bypass the queue and run on a pool
 * of their own.
 */
#include "roblox/launch/RobloxLauncher.h"

#include "core/Log.h"
#include "core/Observable.h"
#include "roblox/client/AltUserIds.h"
#include "roblox/web/LauncherError.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

constexpr char paceKey[] = "launchPace";
constexpr char multiInstanceKey[] = "multiInstance";
/// Long enough to read the status, and to swallow a double click.
constexpr Duration pauseAfterLink = 600ms;

bool isRobloxLink(const QString &url)
{
    // The colon is part of the match, so that a longer scheme which merely begins with "roblox"
    // isn't taken for ours.
    return std::ranges::any_of(RobloxLauncher::schemes, [&](const char *scheme) {
        return url.startsWith(scheme + u":"_s, Qt::CaseInsensitive);
    });
}

} // namespace

// The starter and the groups keep a reference to m_use, so it must be declared before them. Its
// spacing function reads m_pace at each call, which lets a new pace reach jobs that already wait
// or run.
RobloxLauncher::RobloxLauncher(const LaunchServices &services, const Game &roblox)
    : m_use{services, [this](const QString &status) { showStatus(status); }, [this] { return spacingOf(m_pace); }}
    , m_roblox(roblox)
    , m_pace(paceLabelled(services.settings.text(paceKey)).value_or(Pace::Normal))
    , m_multiInstance(services.settings.flag(multiInstanceKey, false))
    , m_starter(m_use)
    , m_groups(m_use, m_starter)
{
    connect(&m_queue, &LaunchQueue::queuedChanged, this, &RobloxLauncher::queuedChanged);
    // Fires at both ends of a busy spell, so no status is left standing after the last job.
    connect(&m_queue, &LaunchQueue::busyChanged, this, [this] {
        clearStatus();
        emit busyChanged();
    });
    m_handlerRequests.setMaxThreadCount(1);
    refreshHandlerState();
}

void RobloxLauncher::play(const RobloxJoinTarget &target, const std::optional<Account> &account)
{
    if (account)
        launch({*account}, target);
    else
        launchURL(target.deepLink());
}

void RobloxLauncher::launch(const QList<Account> &accounts, const RobloxJoinTarget &target,
                            std::optional<Spacing> spacing)
{
    const LaunchDestination destination{.target = target};
    const QList<Account> starting = going(accounts, destination);
    // Captures copies, because the job may run long after the caller's lists are gone.
    enqueue(starting, destination, std::nullopt, [=, this](const QString &app, const CancelToken &cancel) {
        return m_starter.spawn(starting, target, app, spacing, cancel);
    });
}

void RobloxLauncher::launchTogether(const QList<Account> &accounts, qint64 placeId)
{
    const LaunchDestination destination{.way = LaunchDestination::Way::Together,
                                        .target = RobloxJoinTarget::place(placeId)};
    // Filtered before the job is queued, so the status and the search for a server count just the
    // accounts that really go.
    const QList<Account> starting = going(accounts, destination);
    enqueue(starting, destination, u"Finding a server with room for %1…"_s.arg(starting.size()),
            [=, this](const QString &app, const CancelToken &cancel) {
                return m_groups.together(starting, placeId, app, cancel);
            });
}

void RobloxLauncher::launchSpread(const QList<Account> &accounts, qint64 placeId, const QSet<QString> &avoid)
{
    const LaunchDestination destination{.way = LaunchDestination::Way::Spread,
                                        .target = RobloxJoinTarget::place(placeId)};
    const QList<Account> starting = going(accounts, destination);
    enqueue(starting, destination, u"Finding %1 different servers…"_s.arg(starting.size()),
            [=, this](const QString &app, const CancelToken &cancel) {
                return m_groups.spread(starting, placeId, avoid, app, cancel);
            });
}

void RobloxLauncher::launchURL(const std::optional<QString> &link)
{
    // On the idle queue, so that a job that comes meanwhile doesn't prepare the app at the same time.
    if (const auto app = appOrDownloadPage(); app && !isBusy())
        m_queue.enqueue(std::bind_front(&RobloxLauncher::runLink, this, *app, link));
}

void RobloxLauncher::handleOpen(const QStringList &urls)
{
    // Further links in the same list are ignored.
    if (const auto link = std::ranges::find_if(urls, isRobloxLink); link != urls.end())
        launchURL(*link);
}

std::optional<QString> RobloxLauncher::appOrDownloadPage()
{
    auto app = m_use.app.paths.app();
    if (!app)
        m_use.platform.desktop->openURL(m_roblox.downloadURL().toString(QUrl::FullyEncoded));
    return app;
}

QList<Account> RobloxLauncher::going(const QList<Account> &accounts, const LaunchDestination &destination) const
{
    return notUnderway(accounts, destination, m_underway);
}

void RobloxLauncher::enqueue(const QList<Account> &accounts, const LaunchDestination &destination,
                             const std::optional<QString> &status, const Starts &starts)
{
    // Looked up before the test for an empty list, so a missing app opens the download page even
    // when no account is left to start.
    const auto app = appOrDownloadPage();
    if (!app || accounts.isEmpty())
        return;
    UnderwayLaunch launch{.id = m_nextLaunch++, .destination = destination};
    for (const Account &account : accounts)
        launch.accounts.insert(account.id);
    // Recorded before the job is queued, so that a second press finds it while the first still
    // waits its turn.
    m_underway.append(launch);
    m_queue.enqueue(std::bind_front(&RobloxLauncher::runJob, this, *app, status, starts, launch.id));
}

Task<> RobloxLauncher::runJob(QString app, std::optional<QString> status, Starts starts, quint64 underway,
                              CancelToken cancel)
{
    // Removes the entry however the job ends, by an exception too. Otherwise its accounts could
    // not be sent to that destination again.
    const auto done = qScopeGuard(
        [this, underway] { m_underway.removeIf([&](const UnderwayLaunch &launch) { return launch.id == underway; }); });
    // Shown when the job's turn comes and not when it is queued, or it would replace the status of
    // the job that runs.
    if (status)
        showStatus(status);
    co_await prepare(cancel);

    // Worked out at the job's turn, as the accounts may have changed while it waited.
    m_use.app.loginGuard.prepare(altUserIds(m_use.accounts));

    const QStringList lines = co_await starts(app, cancel);
    // All lines go into one alert, because a later report replaces an earlier one.
    if (!lines.isEmpty())
        report(lines.join('\n'));
}

Task<> RobloxLauncher::runLink(QString app, std::optional<QString> link, CancelToken cancel)
{
    co_await prepare(cancel);
    showStatus("Starting Roblox…");
    try {
        co_await m_starter.open(link, app, m_multiInstance, cancel);
    } catch (const std::exception &error) {
        report(error);
    }
    // The queue stays busy during the pause, and launchURL() drops what comes while it is busy.
    co_await m_use.clock.sleep(pauseAfterLink, cancel);
}

/// A failure is shown, and the client then starts with the app as it is.
Task<> RobloxLauncher::prepare(CancelToken cancel)
{
    // First, because an update replaces the whole app with the flags and the mods in it.
    try {
        // Without a locked version no update is attempted here.
        if (m_use.app.flags.lockVersion())
            co_await m_use.app.updater.updateIfNeeded(m_use.showStatus, cancel);
    } catch (const std::exception &error) {
        report(error);
    }
    // A try of its own, so a failed update doesn't keep the flags and mods from being applied.
    // Within it, a failure of the flags skips the mods.
    try {
        showStatus("Applying FastFlags…");
        // Starts each job from the user's own flags; the starter switches to the alt profile
        // later, account by account.
        m_use.app.flags.apply(false);
        showStatus("Applying mods…");
        co_await m_use.app.mods.apply(cancel);
    } catch (const std::exception &error) {
        report(error);
    }
}

void RobloxLauncher::showStatus(const std::optional<QString> &status)
{
    publish(this, m_status, status, &RobloxLauncher::statusChanged);
}

void RobloxLauncher::clearStatus()
{
    showStatus(std::nullopt);
}

void RobloxLauncher::report(const std::exception &error)
{
    Log::launch.error(u"Launch failed: %1"_s.arg(errorText(error)));
    // Replaces the whole alert, so the App Management hint of an earlier error doesn't stick to
    // this one.
    publish(this, m_alert,
            {.message = errorText(error), .needsAppManagement = LauncherError::isAppManagementDenied(error)},
            &RobloxLauncher::errorChanged);
}

void RobloxLauncher::report(const QString &message)
{
    Log::launch.error(message);
    publish(this, m_alert, {.message = message}, &RobloxLauncher::errorChanged);
}

void RobloxLauncher::dismissError()
{
    publish(this, m_alert, {}, &RobloxLauncher::errorChanged);
}

void RobloxLauncher::setPace(Pace pace)
{
    // Stored as the label, which the constructor reads back; a text that matches no pace becomes
    // Normal.
    m_use.settings.set(paceKey, paceLabel(pace));
    publish(this, m_pace, pace, &RobloxLauncher::paceChanged);
}

void RobloxLauncher::setMultiInstance(bool on)
{
    m_use.settings.set(multiInstanceKey, on);
    publish(this, m_multiInstance, on, &RobloxLauncher::multiInstanceChanged);
}

void RobloxLauncher::refreshHandlerState()
{
    detach(readHandler(m_lifetime.token()));
}

void RobloxLauncher::setDefaultHandler(bool on)
{
    // Turning it off needs the app's path to hand the links to. Without an app nothing changes,
    // and no download page opens.
    const auto app = on ? std::nullopt : m_use.app.paths.app();
    if (!on && !app)
        return;
    // The requests run one after the other on the pool's single thread.
    for (const char *scheme : schemes)
        detach(changeHandler(scheme, app, m_lifetime.token()));
}

Task<> RobloxLauncher::readHandler(CancelToken cancel)
{
    const platform::Desktop *desktop = m_use.platform.desktop.get();
    // Asks about the first scheme alone and lets it stand for both.
    const bool isOurs =
        co_await inBackground([=] { return desktop->isLinkHandler(schemes.front()); }, cancel, &m_handlerRequests);
    publish(this, m_isDefaultHandler, isOurs, &RobloxLauncher::isDefaultHandlerChanged);
}

Task<> RobloxLauncher::changeHandler(QString scheme, std::optional<QString> app, CancelToken cancel)
{
    platform::Desktop *desktop = m_use.platform.desktop.get();
    try {
        co_await inBackground([=] { desktop->setLinkHandler(scheme, app); }, cancel, &m_handlerRequests);
    } catch (const std::exception &error) {
        report(error);
    }
    // Read back after a failure as well, so the switch shows what the system holds and not what
    // was asked for.
    co_await readHandler(cancel);
}
