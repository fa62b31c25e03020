/*
 * Sets the priority and window slot of alts' clients on two paths: directly for one just started,
 * and in a coroutine for those already open, whose process ids have to be awaited.
 */
#include "roblox/client/RobloxAltTuner.h"

#include "roblox/web/Roblox.h"

namespace {

constexpr char backgroundKey[] = "altBackgroundPriority";

} // namespace

RobloxAltTuner::RobloxAltTuner(Settings &settings, RobloxProcesses &clients, platform::Processes &processes,
                               RobloxWindowSizer &sizer)
    : m_settings(settings)
    , m_clients(clients)
    , m_processes(processes)
    , m_sizer(sizer)
{
}

bool RobloxAltTuner::background() const
{
    return m_settings.flag(backgroundKey, true);
}

void RobloxAltTuner::setBackground(bool on)
{
    m_settings.set(backgroundKey, on);
}

void RobloxAltTuner::applyToNew(const ClientPid &client)
{
    if (background())
        m_processes.setBackground(client.pid, true);
    m_sizer.fit(client, ++m_altSlot);
}

void RobloxAltTuner::applyToOpen(const AccountStore &store)
{
    detach(tune(store.alts(Roblox::gameId), m_lifetime.token()));
}

// `alts` is taken by value so that the list lives in the coroutine across each wait.
Task<> RobloxAltTuner::tune(QList<Account> alts, CancelToken cancel)
{
    int slot = 0;
    for (const Account &alt : std::as_const(alts)) {
        const auto client = co_await m_clients.pidForUser(alt.userId, cancel);
        if (!client || !m_clients.isRunning(*client))
            continue;
        // Passing the setting itself, not just true, also takes a client out of the background
        // once the setting is off.
        m_processes.setBackground(client->pid, background());
        m_sizer.fit(*client, ++slot);
    }
}
