#include "roblox/live/RejoinLoop.h"

#include "roblox/live/AccountPresence.h"
#include "roblox/live/RejoinRules.h"
#include "roblox/web/Roblox.h"

namespace {

constexpr Duration passPause = 5s;
constexpr Spacing rejoinSpacing{8s, 12s};
constexpr Duration verifyAfter = 90s;
constexpr Duration clientExpectedWithin = 600s;

} // namespace

RejoinLoop::RejoinLoop(const Dependencies &dependencies)
    : m_uses(dependencies)
{
}

void RejoinLoop::start()
{
    if (!std::exchange(m_started, true))
        detach(m_uses.clock.repeat(passPause, [this] { return tick({}); }, m_lifetime.token()));
}

Task<> RejoinLoop::tick(CancelToken cancel)
{
    cancel = cancel | m_lifetime.token();
    TrackedLogs &logs = m_uses.rejoiner.logs();
    if (m_scannedOnce && m_checks.isEmpty() && !logs.awaitsRejoin() && !m_uses.processes.anyRunning())
        co_return;
    m_scannedOnce = true;
    co_await m_uses.rejoiner.scan(cancel);
    if (!m_uses.antiAFK.enabled() || !m_uses.rejoiner.enabled())
        co_return;

    QSet<QString> mains;
    QSet<QString> alts;
    for (const Account &account : m_uses.accounts.accounts(Roblox::gameId))
        (m_uses.accounts.isMain(account) ? mains : alts) << account.userId;

    co_await closeHijacked(mains, cancel);
    for (const TrackedLogs::WorkItem &item : logs.dueWork(m_uses.clock.now(), mains, alts))
        co_await rejoin(item, cancel);
    for (const Retry &check : takeDueChecks())
        co_await verify(check, cancel);
}

Task<> RejoinLoop::closeHijacked(QSet<QString> mains, CancelToken cancel)
{
    for (const QString &log : m_uses.rejoiner.logs().hijackedToClose(mains)) {
        if (const auto client = co_await m_uses.processes.pidHolding(log, cancel))
            co_await m_uses.processes.close(*client, cancel);
        m_uses.rejoiner.logs().markClosed(log);
    }
}

Task<> RejoinLoop::rejoin(TrackedLogs::WorkItem item, CancelToken cancel)
{
    const LogState &state = item.state;
    const auto client = co_await m_uses.processes.pidHolding(item.log, cancel);
    // A window that the user closed stays closed.
    if (!client && !state.closed)
        co_return;

    auto account = m_uses.rejoiner.accountOf(state);
    const bool spread = account && m_uses.swarms.spreads(account->id);
    const auto decision = co_await m_uses.rejoiner.decide(state, item.reason, spread, cancel);
    if (const auto *skip = std::get_if<RobloxRejoiner::Skip>(&decision)) {
        if (state.userId)
            m_uses.rejoiner.report(skip->reason);
        co_return;
    }

    const auto &[accountId, target] = std::get<RobloxRejoiner::Rejoin>(decision);
    account = m_uses.accounts.account(accountId);
    if (!account)
        co_return;
    if (client)
        co_await m_uses.processes.close(*client, cancel);
    m_uses.rejoiner.report(RejoinRules::rejoinText(account->title(), state, item.reason));
    m_checks.append({.account = accountId,
                     .placeId = state.server.placeId.value_or(target.placeId),
                     .privateLink = state.server.privateTarget.has_value(),
                     .at = m_uses.clock.now()});
    m_uses.launcher.launch({*account}, target, rejoinSpacing);
}

QList<RejoinLoop::Retry> RejoinLoop::takeDueChecks()
{
    const QDateTime now = m_uses.clock.now();
    const auto &clients = m_uses.launcher.lastPid();
    QList<Retry> due;
    for (Retry check : std::exchange(m_checks, {})) {
        const auto started = clients.find(check.account);
        if (!check.client && started != clients.end() && started->at >= check.at) {
            check.client = started->client;
            check.at = started->at;
        }
        if (check.client && now - check.at > verifyAfter)
            due << check;
        else if (now - check.at <= clientExpectedWithin)
            m_checks << check;
    }
    return due;
}

Task<> RejoinLoop::verify(Retry check, CancelToken cancel)
{
    const auto account = m_uses.accounts.account(check.account);
    if (!account)
        co_return;
    const auto entry = co_await presenceOf(*account, m_uses.accounts, m_uses.lookups, cancel);
    if (!entry || entry->presence == RobloxFriend::Presence::InGame)
        co_return;

    if (check.privateLink || !check.client || !m_uses.processes.isRunning(*check.client)) {
        m_uses.rejoiner.report(account->title() + " couldn't get back in.");
        co_return;
    }
    co_await m_uses.processes.close(*check.client, cancel);
    m_uses.rejoiner.report(account->title() + "'s old server is gone; joining another.");
    const RobloxJoinTarget target = co_await m_uses.rejoiner.freshTarget(account->userId, check.placeId,
                                                                         m_uses.swarms.spreads(account->id), cancel);
    m_uses.launcher.launch({*account}, target, rejoinSpacing);
}
