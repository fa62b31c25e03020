#pragma once

#include "core/Settings.h"
#include "platform/Windows.h"
#include "roblox/client/RobloxProcesses.h"

#include <array>
#include <map>

/// Shrinks alts' windows and places them in a cascade.
class RobloxWindowSizer {
public:
    enum class Preset { Off, Tiny, Small, Medium, Large };
    static constexpr std::array allPresets{Preset::Off, Preset::Tiny, Preset::Small, Preset::Medium, Preset::Large};

    RobloxWindowSizer(Settings &settings, platform::Windows &windows, const RobloxProcesses &processes, Clock &clock);

    /// Both what the picker shows and what the settings hold.
    static QString label(Preset preset);
    /// Where a window of that size goes in the work area. The cascade starts over after eight slots.
    static QRect cascadeFrame(const QRect &workArea, QSize size, int slot);

    Preset preset() const;
    void setPreset(Preset preset);

    /// Returns at once. A starting client resizes its own window, so the size is enforced for a minute, or until the
    /// next call for the same client.
    void fit(const ClientPid &client, int slot);

private:
    Task<> keepFitted(ClientPid client, QRect frame, CancelToken cancel);
    Task<> fitOnce(platform::Pid pid, QRect frame, CancelToken cancel);

    Settings &m_settings;
    platform::Windows &m_windows;
    const RobloxProcesses &m_processes;
    Clock &m_clock;
    /// A busy client can take seconds to answer about its window.
    QThreadPool m_requests;
    std::map<platform::Pid, Latest> m_fits;
};
