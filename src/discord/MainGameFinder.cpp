#include "discord/MainGameFinder.h"

#include "core/Text.h"
#include "roblox/live/AccountPresence.h"
#include "roblox/web/Roblox.h"

using GameInProgress = DiscordActivity::Game;

namespace {

constexpr Duration cacheLifetime = 20s;

std::optional<GameInProgress> gameIn(const std::optional<RobloxLookups::PresenceEntry> &entry)
{
    if (!entry || entry->presence != RobloxFriend::Presence::InGame || !entry->placeId)
        return std::nullopt;
    // Roblox hides the id of a private server.
    return GameInProgress{.placeId = *entry->placeId, .jobId = entry->jobId, .privateServer = !entry->jobId};
}

} // namespace

MainGameFinder::MainGameFinder(AccountStore &accounts, const ActivityWatcher &activity, RobloxLookups &lookups,
                               Clock &clock)
    : m_accounts(accounts)
    , m_activity(activity)
    , m_lookups(lookups)
    , m_clock(clock)
{
}

Task<std::optional<GameInProgress>> MainGameFinder::currentGame(CancelToken cancel)
{
    // The loop looks again after the wait, in which another account may have become the main.
    while (true) {
        const auto main = m_accounts.mainAccount(Roblox::gameId);
        if (!main || !Text::integer(main->userId))
            co_return visitedGame();
        if (m_cache && m_cache->account == main->id && m_clock.instant() - m_cache->at < cacheLifetime)
            co_return std::as_const(m_cache->game);
        const auto presence = co_await presenceOf(*main, m_accounts, m_lookups, cancel);
        m_cache = {.account = main->id, .at = m_clock.instant(), .game = gameIn(presence)};
    }
}

std::optional<GameInProgress> MainGameFinder::visitedGame() const
{
    const auto &visit = m_activity.current();
    return visit ? std::optional(GameInProgress::of(*visit)) : std::nullopt;
}
