#pragma once

#include "accounts/AccountStore.h"

/// The Roblox account that Play uses: the one picked in the top bar, else the main.
std::optional<Account> playAccount(const AccountStore &accounts);

/// The Roblox alts that can be sent somewhere: those whose session has not expired.
QList<Account> signedInAlts(const AccountStore &accounts);
