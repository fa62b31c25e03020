#pragma once

#include "accounts/AccountStore.h"
#include "roblox/web/RobloxLookups.h"

/// What Roblox says an account is doing, asked with its own session. Nothing when it has none or no answer comes.
Task<std::optional<RobloxLookups::PresenceEntry>> presenceOf(Account account, AccountStore &accounts,
                                                             RobloxLookups &lookups, CancelToken cancel);
