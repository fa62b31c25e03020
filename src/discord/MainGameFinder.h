#pragma once

#include "accounts/AccountStore.h"
#include "discord/DiscordActivity.h"
#include "roblox/live/ActivityWatcher.h"
#include "roblox/web/RobloxLookups.h"

/// Finds the experience that the main Roblox account is in. Alts are never asked about.
class MainGameFinder {
public:
    MainGameFinder(AccountStore &accounts, const ActivityWatcher &activity, RobloxLookups &lookups, Clock &clock);

    /// Roblox's answer, at most 20 seconds old; without a main account, the visit that the logs show.
    Task<std::optional<DiscordActivity::Game>> currentGame(CancelToken cancel);
    void forget() { m_cache.reset(); }

private:
    struct Cache {
        QUuid account;
        Instant at;
        std::optional<DiscordActivity::Game> game;
    };

    std::optional<DiscordActivity::Game> visitedGame() const;

    AccountStore &m_accounts;
    const ActivityWatcher &m_activity;
    RobloxLookups &m_lookups;
    Clock &m_clock;
    std::optional<Cache> m_cache;
};
