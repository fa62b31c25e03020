#pragma once

#include "accounts/AccountStore.h"

/// The Roblox user ids of the stored alts.
QSet<QString> altUserIds(const AccountStore &accounts);
