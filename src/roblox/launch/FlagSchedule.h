#pragma once

#include "core/Clock.h"
#include "roblox/client/FastFlagStore.h"

/// Switches the app's one flags file between the user's flags and the alt profile.
///
/// A client reads that file once, shortly after it starts, so the file stays put until the latest client has had the
/// time. A failed write stops no launch.
class FlagSchedule {
public:
    FlagSchedule(const FastFlagStore &flags, Clock &clock);
    /// Quitting in the middle of a launch must not leave the app on low graphics.
    ~FlagSchedule();
    Q_DISABLE_COPY_MOVE(FlagSchedule)

    Task<> useAltProfile(bool wanted, CancelToken cancel);
    void noteClientStart() { m_lastStart = m_clock.instant(); }

private:
    void write(bool altProfile);

    const FastFlagStore &m_flags;
    Clock &m_clock;
    bool m_altProfileInPlace = false;
    std::optional<Instant> m_lastStart;
};
