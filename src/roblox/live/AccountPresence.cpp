#include "roblox/live/AccountPresence.h"

#include "core/Text.h"

Task<std::optional<RobloxLookups::PresenceEntry>> presenceOf(Account account, AccountStore &accounts,
                                                             RobloxLookups &lookups, CancelToken cancel)
{
    const auto userId = Text::integer(account.userId);
    if (!userId)
        co_return std::nullopt;
    const auto secret = co_await accounts.secret(account.id, cancel);
    if (!secret)
        co_return std::nullopt;
    const auto presences = co_await lookups.presence({*userId}, QString::fromUtf8(*secret), cancel);
    co_return presences.contains(*userId) ? std::optional(presences.value(*userId)) : std::nullopt;
}
