/*
 * Starts client processes in turn and keeps what later starts depend on: the time of the last
 * attempt, the flags profile and each account's latest client. For each account, spawn() sets the
 * flags, closes the old window, waits out the pace, awaits the ticket and calls startAs(), which
 * goes through spawnInstance(). open() serves links and the bare app, and uses spawnInstance() too
 * when a further client is wanted. Both ways note the start, so that the flags file isn't switched
 * under a client that may still be reading it.
 */
#include "roblox/launch/ClientStarter.h"

#include "platform/GameSpawn.h"

using namespace Qt::StringLiterals;

namespace {

constexpr Duration activationDelay = 2s;

} // namespace

ClientStarter::ClientStarter(const LaunchContext &context)
    : m_use(context)
    , m_flags(context.app.flags, context.clock)
{
}

Task<QStringList> ClientStarter::spawn(QList<Account> accounts, RobloxJoinTarget target, QString app,
                                       std::optional<Spacing> spacing, CancelToken cancel)
{
    // Tickets are fetched one account ahead: that hides the request behind the pace, and none grows old.
    std::vector<Task<QString>> tickets;
    const auto fetchNextTicket = [&] {
        if (std::ssize(tickets) < accounts.size())
            tickets.push_back(fetchTicket(accounts.at(std::ssize(tickets)).id, cancel));
    };
    // The first ticket is requested before the loop; each turn then requests the next, so
    // tickets[turn] exists by the time it is awaited.
    fetchNextTicket();

    QStringList failures;
    for (qsizetype turn = 0; turn < accounts.size(); ++turn) {
        const Account &account = accounts.at(turn);
        m_use.showStatus(u"Launching %1 (%2/%3)…"_s.arg(account.title(), QString::number(turn + 1),
                                                        QString::number(accounts.size())));
        const bool isAlt = !m_use.accounts.isMain(account);
        // Must come before the start, because the client reads the flags file as it comes up. The
        // main account gets the user's own flags whatever the setting says.
        co_await m_flags.useAltProfile(isAlt && m_use.app.flags.lowGraphicsAlts(), cancel);
        fetchNextTicket();
        co_await closeOldWindow(account, cancel);
        co_await keepPace(account.title(), spacing, cancel);
        // Inside the try, one account's failure becomes a line in the result and the loop goes on
        // with the next account.
        try {
            const QString ticket = co_await tickets[turn];
            const ClientPid client = startAs(account, ticket, target, app);
            if (isAlt)
                m_use.app.tuner.applyToNew(client);
        } catch (const std::exception &error) {
            if (RobloxAuth::isExpired(error))
                m_use.accounts.setStatus(account.id, Account::Status::Expired);
            failures << account.title() + ": " + errorText(error);
        }
    }
    // Puts the user's flags back, after waiting until the last alt has had its time to read the
    // file.
    co_await m_flags.useAltProfile(false, cancel);
    co_return failures;
}

Task<> ClientStarter::open(std::optional<QString> link, QString app, bool newInstance, CancelToken cancel)
{
    // A deep link needs a client that is signed in already, so it never starts a further one.
    const bool canStartClient = !link || link->startsWith("roblox-player:", Qt::CaseInsensitive);
    // With a client running, no link or a "roblox-player:" one gets a process of its own. A
    // "roblox:" link goes to the workspace below even if a new instance is asked for.
    if (newInstance && canStartClient && m_use.app.processes.anyRunning()) {
        spawnInstance(app, link);
        co_return;
    }
    platform::Workspace *workspace = m_use.platform.workspace.get();
    co_await inBackground([=] { workspace->open(app, link); }, cancel, &m_opening);
    m_flags.noteClientStart();
}

// Runs ahead of its account's turn, so a failure here shows up when spawn() awaits the ticket, and
// counts against that account alone.
Task<QString> ClientStarter::fetchTicket(QUuid accountId, CancelToken cancel)
{
    const auto secret = co_await m_use.accounts.secretOrThrow(accountId, cancel);
    if (!secret)
        throw RobloxAuth::Failure::expired();
    co_return co_await m_use.web.auth.ticket(QString::fromUtf8(*secret), cancel);
}

Task<> ClientStarter::closeOldWindow(Account account, CancelToken cancel)
{
    if (const auto old = co_await m_use.app.processes.pidForUser(account.userId, cancel)) {
        m_use.showStatus(u"Closing %1's old window…"_s.arg(account.title()));
        co_await m_use.app.processes.close(*old, cancel);
    }
}

/// Measured from the previous attempt of any job, whether or not it succeeded.
Task<> ClientStarter::keepPace(QString title, std::optional<Spacing> spacing, CancelToken cancel)
{
    if (m_lastSpawnAt) {
        // With a draw of 4 s and the last attempt 1 s ago, the wait is 3 s; if that attempt was a
        // minute ago, the time is past and there is no wait.
        const Instant due = *m_lastSpawnAt + spacing.value_or(m_use.spacing()).draw();
        if (due > m_use.clock.instant()) {
            m_use.showStatus(u"Waiting to launch %1…"_s.arg(title));
            co_await m_use.clock.sleepUntil(due, cancel);
        }
    }
    // Set before the ticket is awaited and the process runs, so an attempt that fails afterwards
    // still holds back the next one.
    m_lastSpawnAt = m_use.clock.instant();
}

ClientPid ClientStarter::startAs(const Account &account, const QString &ticket, const RobloxJoinTarget &target,
                                 const QString &app)
{
    const auto launchString = target.playerURL(ticket, m_use.web.endpoints, m_use.clock.now());
    if (!launchString)
        throw RobloxAuth::Failure::noTicket();
    const ClientPid client = spawnInstance(app, launchString);
    m_use.app.loginGuard.track(client);
    // Replaces the account's earlier entry. If the start throws, this isn't reached and the old
    // entry stays.
    m_lastPid.insert(account.id, {.client = client, .at = m_use.clock.now()});
    m_use.accounts.markUsed(account.id);
    return client;
}

ClientPid ClientStarter::spawnInstance(const QString &app, const std::optional<QString> &protocolString)
{
    const platform::GameSpawn::Command command{
        .executable = app + "/Contents/MacOS/RobloxPlayer",
        .arguments = protocolString ? QStringList{"-protocolString", *protocolString} : QStringList(),
    };
    // The callback holds the guard's pointer and not this object.
    RobloxLoginGuard *guard = &m_use.app.loginGuard;
    const platform::Pid pid = platform::GameSpawn::run(command, guard, [guard](platform::Pid, int) { guard->tick(); });
    m_flags.noteClientStart();

    const ClientPid client = m_use.app.processes.identify(pid);
    // Detached, so the next account needn't wait for the activation. It takes the starter's own
    // token, as the job may have ended by then.
    detach(activateLater(client, m_lifetime.token()));
    return client;
}

Task<> ClientStarter::activateLater(ClientPid client, CancelToken cancel)
{
    co_await m_use.clock.sleep(activationDelay, cancel);
    // The client may have quit during the delay.
    if (m_use.app.processes.isRunning(client))
        m_use.platform.windows->activate(client.pid);
}
