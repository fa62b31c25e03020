#pragma once

#include "core/Clock.h"
#include "platform/Input.h"
#include "platform/Windows.h"

#include <QThreadPool>

/// Raises other applications' windows and presses keys in them, and tells those keys from the user's own input.
class Nudger {
public:
    Nudger(platform::Windows &windows, platform::Input &input, Clock &clock);

    /// True once the process is in front; gives up after a second and a half.
    Task<bool> activate(platform::Pid pid, CancelToken cancel);
    /// Presses the keys in turn. Stops and yields false as soon as the process is no longer in front, because the
    /// key would land in whatever the user has moved on to.
    Task<bool> tap(QList<platform::Key> keys, platform::Pid pid, CancelToken cancel);

    /// The time since the user's last input, as far as that wasn't hidden by one of our keys.
    Duration userIdle();

private:
    Task<> hold(platform::Key key, CancelToken cancel);

    platform::Windows &m_windows;
    /// A client that hangs can keep the system waiting on its windows for a second.
    QThreadPool m_requests;
    platform::Input &m_input;
    Clock &m_clock;
    std::optional<Instant> m_lastUserInput;
    std::optional<Instant> m_syntheticUntil;
};
