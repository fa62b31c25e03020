#pragma once

#include "accounts/AccountStore.h"
#include "roblox/client/RobloxWindowSizer.h"

/// Gives alts' clients their priority and their place in the cascade.
class RobloxAltTuner {
public:
    RobloxAltTuner(Settings &settings, RobloxProcesses &clients, platform::Processes &processes,
                   RobloxWindowSizer &sizer);

    /// Whether alts run at background priority. A change reaches running ones through `applyToOpen`.
    bool background() const;
    void setBackground(bool on);

    /// For an alt's client that has just been started; each gets the next slot.
    void applyToNew(const ClientPid &client);
    /// Brings the running clients of the store's alts in line with the settings. Returns at once.
    void applyToOpen(const AccountStore &store);

private:
    Task<> tune(QList<Account> alts, CancelToken cancel);

    Settings &m_settings;
    RobloxProcesses &m_clients;
    platform::Processes &m_processes;
    RobloxWindowSizer &m_sizer;
    int m_altSlot = -1;
    CancelSource m_lifetime;
};
