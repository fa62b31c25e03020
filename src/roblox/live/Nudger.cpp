#include "roblox/live/Nudger.h"

#include "core/Async.h"

#include <QScopeGuard>

namespace {

constexpr int raisePolls = 15;
constexpr Duration raisePollPause = 100ms;
constexpr Duration keyHeld = 70ms;
constexpr Duration keyReleased = 40ms;
/// Input up to this long after a key of ours went down is taken for that key.
constexpr Duration ownInputSpan = 700ms;

} // namespace

Nudger::Nudger(platform::Windows &windows, platform::Input &input, Clock &clock)
    : m_windows(windows)
    , m_input(input)
    , m_clock(clock)
{
}

Task<bool> Nudger::activate(platform::Pid pid, CancelToken cancel)
{
    platform::Windows *windows = &m_windows;
    if (!co_await inBackground([=] { return windows->raise(pid); }, cancel, &m_requests))
        co_return false;
    for (int poll = 0; poll < raisePolls; ++poll) {
        if (m_windows.frontmost() == pid)
            co_return true;
        co_await m_clock.sleep(raisePollPause, cancel);
    }
    co_return false;
}

Task<bool> Nudger::tap(QList<platform::Key> keys, platform::Pid pid, CancelToken cancel)
{
    for (const platform::Key key : keys) {
        if (m_windows.frontmost() != pid)
            co_return false;
        co_await hold(key, cancel);
        co_await m_clock.sleep(keyReleased, cancel);
    }
    co_return true;
}

Task<> Nudger::hold(platform::Key key, CancelToken cancel)
{
    m_syntheticUntil = m_clock.instant() + ownInputSpan;
    m_input.keyDown(key);
    // Also when Oryn quits meanwhile: a key left down repeats for ever.
    const auto release = qScopeGuard([&] { m_input.keyUp(key); });
    co_await m_clock.sleep(keyHeld, cancel);
}

Duration Nudger::userIdle()
{
    const Instant now = m_clock.instant();
    if (const Instant lastInput = now - m_input.idleTime(); lastInput > m_syntheticUntil)
        m_lastUserInput = lastInput;
    return m_lastUserInput ? now - *m_lastUserInput : Duration::max();
}
