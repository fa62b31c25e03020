/*
 * Tracks which profile the flags file holds and delays a switch until 4 s after the latest noted
 * start.
 */
#include "roblox/launch/FlagSchedule.h"

#include "core/Log.h"

using namespace Qt::StringLiterals;

namespace {

constexpr Duration flagsGrace = 4s;

} // namespace

FlagSchedule::FlagSchedule(const FastFlagStore &flags, Clock &clock)
    : m_flags(flags)
    , m_clock(clock)
{
}

FlagSchedule::~FlagSchedule()
{
    if (m_altProfileInPlace)
        write(false);
}

Task<> FlagSchedule::useAltProfile(bool wanted, CancelToken cancel)
{
    // Several alts in a row need one switch, and so one wait at most.
    if (wanted == m_altProfileInPlace)
        co_return;
    if (m_lastStart)
        co_await m_clock.sleepUntil(*m_lastStart + flagsGrace, cancel);
    write(wanted);
}

void FlagSchedule::write(bool altProfile)
{
    // Recorded before the write, so it holds what was last asked for even when the write fails.
    m_altProfileInPlace = altProfile;
    try {
        m_flags.apply(altProfile);
    } catch (const std::exception &error) {
        Log::launch.info(u"Couldn't switch the FastFlags: %1"_s.arg(errorText(error)));
    }
}
