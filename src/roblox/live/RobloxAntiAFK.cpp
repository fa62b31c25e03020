#include "roblox/live/RobloxAntiAFK.h"

#include "core/Async.h"
#include "core/Observable.h"
#include "roblox/live/AntiAFKSchedule.h"
#include "roblox/web/Roblox.h"

#include <QScopedValueRollback>

using namespace Qt::StringLiterals;
using platform::Key;
using platform::Pid;

namespace {

constexpr char enabledKey[] = "antiAFK";
constexpr char intervalKey[] = "antiAFKInterval";
constexpr char nudgeKey[] = "antiAFKNudge";
constexpr int longestInterval = 10;

constexpr Duration passPause = 20s;
constexpr Duration sampleStaleAfter = 90s;
/// A game ignores keys that come too soon after its window was raised; each miss adds a step, up to three.
constexpr Duration settleStep = 450ms;
constexpr int mostSettleSteps = 3;
constexpr Duration betweenSequences = 250ms;
constexpr Duration afterNudge = 120ms;

QList<Key> keysOf(RobloxAntiAFK::Nudge nudge)
{
    return nudge == RobloxAntiAFK::Nudge::Jump ? QList{Key::Space} : QList{Key::Right, Key::Left};
}

} // namespace

QString RobloxAntiAFK::label(Nudge nudge)
{
    return nudge == Nudge::Jump ? "Jump" : "Camera wiggle";
}

RobloxAntiAFK::RobloxAntiAFK(Dependencies dependencies)
    : m_uses(std::move(dependencies))
    , m_nudger(m_uses.windows, m_uses.input, m_uses.clock)
    , m_log(m_uses.folder, m_uses.clock)
    , m_enabled(m_uses.settings.flag(enabledKey, false))
    , m_interval(std::min(m_uses.settings.integer(intervalKey, longestInterval), longestInterval))
    , m_nudge(m_uses.settings.text(nudgeKey) == label(Nudge::Jump) ? Nudge::Jump : Nudge::Camera)
    , m_trusted(m_uses.input.isTrusted())
{
}

void RobloxAntiAFK::start()
{
    if (!std::exchange(m_started, true))
        detach(m_uses.clock.repeat(passPause, [this] { return tick({}); }, m_lifetime.token()));
}

void RobloxAntiAFK::setEnabled(bool enabled)
{
    m_uses.settings.set(enabledKey, enabled);
    publish(this, m_enabled, enabled, &RobloxAntiAFK::changed);
    if (enabled)
        requestTrust(true);
}

void RobloxAntiAFK::setInterval(int minutes)
{
    m_uses.settings.set(intervalKey, minutes);
    publish(this, m_interval, minutes, &RobloxAntiAFK::changed);
}

void RobloxAntiAFK::setNudge(Nudge nudge)
{
    m_uses.settings.set(nudgeKey, label(nudge));
    publish(this, m_nudge, nudge, &RobloxAntiAFK::changed);
}

void RobloxAntiAFK::requestTrust(bool prompt)
{
    publish(this, m_trusted, prompt ? m_uses.input.requestTrust() : m_uses.input.isTrusted(), &RobloxAntiAFK::changed);
}

Task<> RobloxAntiAFK::tick(CancelToken cancel)
{
    cancel = cancel | m_lifetime.token();
    requestTrust(false);
    const QList<Pid> pids = co_await robloxWindows(cancel);
    const auto isGone = [&](const auto &entry) { return !pids.contains(entry.key()); };
    m_last.removeIf(isGone);
    m_checks.removeIf(isGone);
    m_logFiles.removeIf(isGone);
    publish(this, m_watching, m_enabled ? int(pids.size()) : 0, &RobloxAntiAFK::changed);
    if (!m_enabled || !m_trusted || m_busy)
        co_return;

    const QScopedValueRollback busy(m_busy, true);
    QList<AntiAFKSchedule::Window> windows;
    for (const Pid pid : pids) {
        if (const auto state = co_await idleState(pid, cancel))
            learn(pid, *state);
        windows.append({.pid = pid, .launched = m_uses.processes.startTime(pid)});
    }
    const auto plan = AntiAFKSchedule::schedule(windows, m_last, m_uses.windows.frontmost(), m_nudger.userIdle(),
                                                std::chrono::minutes(m_interval), m_uses.clock.now());
    if (plan.go)
        co_await nudgeAll(plan.due, cancel);
}

Task<QList<Pid>> RobloxAntiAFK::robloxWindows(CancelToken cancel)
{
    if (!m_trusted)
        co_return QList<Pid>();
    const QList<platform::RunningApplication> clients = m_uses.workspace.running(Roblox::bundleId);
    platform::Windows *windows = &m_uses.windows;
    co_return co_await inBackground(
        [=] {
            QList<Pid> pids;
            for (const platform::RunningApplication &client : clients) {
                if (windows->window(client.pid))
                    pids << client.pid;
            }
            return pids;
        },
        cancel, &m_requests);
}

Task<std::optional<IdleState>> RobloxAntiAFK::idleState(Pid pid, CancelToken cancel)
{
    if (!m_logFiles.contains(pid)) {
        const auto log = co_await m_uses.processes.logOf(pid, cancel);
        if (!log)
            co_return std::nullopt;
        m_logFiles.insert(pid, *log);
    }
    const auto state = co_await inBackground(std::bind(IdleState::read, m_logFiles.value(pid)), cancel);
    const bool isFresh = state && m_uses.clock.now() - state->seen < sampleStaleAfter;
    co_return isFresh ? state : std::nullopt;
}

void RobloxAntiAFK::learn(Pid pid, const IdleState &state)
{
    NudgeCheck &check = m_checks[pid];
    const int missesBefore = check.misses;
    if (const auto since = check.update(state))
        m_last.insert(pid, std::min(*since, m_last.value(pid, *since)));
    if (check.misses > missesBefore)
        m_log.note(pid, u"nudge didn't register, retrying (%1)"_s.arg(check.misses));
}

Task<> RobloxAntiAFK::nudgeAll(QList<Pid> due, CancelToken cancel)
{
    const auto usersApplication = m_uses.windows.frontmost();
    for (const Pid pid : due) {
        if (!m_uses.processes.startTime(pid))
            continue;
        if (!co_await sendKeys(pid, cancel)) {
            m_log.note(pid, "couldn't bring window to front, retrying next round");
            continue;
        }
        m_log.note(pid, u"nudged (%1)"_s.arg(label(m_nudge)));
        const QDateTime now = m_uses.clock.now();
        m_last[pid] = now;
        m_checks[pid].tried = now;
        publish(this, m_lastNudgeAt, now, &RobloxAntiAFK::changed);
        co_await m_uses.clock.sleep(afterNudge, cancel);
    }
    if (usersApplication && !due.contains(*usersApplication)) {
        platform::Windows *windows = &m_uses.windows;
        co_await inBackground([=, pid = *usersApplication] { return windows->raise(pid); }, cancel, &m_requests);
    }
}

Task<bool> RobloxAntiAFK::sendKeys(Pid pid, CancelToken cancel)
{
    if (!co_await m_nudger.activate(pid, cancel))
        co_return false;
    const Duration settle = settleStep * std::min(m_checks.value(pid).misses + 1, mostSettleSteps);
    for (const Duration pause : {settle, betweenSequences}) {
        co_await m_uses.clock.sleep(pause, cancel);
        if (!co_await m_nudger.tap(keysOf(m_nudge), pid, cancel))
            co_return false;
    }
    co_return true;
}
