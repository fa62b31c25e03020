#pragma once

#include "accounts/AccountStore.h"
#include "core/Endpoints.h"
#include "core/HTTP.h"
#include "core/Log.h"
#include "support/MemorySecretStore.h"
#include "support/TestClock.h"

#include <QTemporaryDir>

/// What nearly every service is given, over an empty folder. Declare the services under test after it.
struct CoreRig {
    explicit CoreRig(TestClock::Mode mode = TestClock::Mode::Skipping, double speed = 1);

    /// A new store over this rig's folder; a second one is the first after a restart.
    std::unique_ptr<AccountStore> openAccounts(const QList<AccountProvider *> &providers = {});

    LogStore log;
    QTemporaryDir folder;
    TestClock clock;
    Settings settings;
    /// Every service is unreachable until a stand-in takes its place.
    Endpoints endpoints;
    HTTP http;
    MemorySecretStore secrets;
    KeychainStore keychain;
};

/// Endpoints that all name a closed port on this computer.
Endpoints unreachableEndpoints();

/// A valid account with a new id, named `username` throughout.
Account makeAccount(const QString &gameId, const QString &userId, const QString &username);
