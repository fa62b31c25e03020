#pragma once

#include "accounts/AccountStore.h"

/// What to tell of a check of `checked` sessions, of which those in `failures` (the account's title and why) couldn't
/// be made; nothing when all were. They are named unless none was made, and each reason is given once.
QString uncheckedSessions(qsizetype checked, const QList<std::pair<QString, QString>> &failures);

/// Checks the sessions of `accounts` all at once, and yields what to tell of those that couldn't be checked.
Task<QString> checkSessions(AccountStore &store, QList<Account> accounts, CancelToken cancel);
