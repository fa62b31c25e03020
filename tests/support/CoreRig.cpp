/*
 * Sets up the common base of service tests: settings and accounts in a temporary folder, secrets
 * in memory, and endpoints that reach nothing.
 */
#include "support/CoreRig.h"

// Members are initialised in declaration order, so the folder exists before the settings take a
// path in it.
CoreRig::CoreRig(TestClock::Mode mode, double speed)
    : clock(mode, speed)
    , settings(std::make_unique<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat))
    , endpoints(unreachableEndpoints())
    , http(clock)
    , keychain(secrets)
{
}

std::unique_ptr<AccountStore> CoreRig::openAccounts(const QList<AccountProvider *> &providers)
{
    return std::make_unique<AccountStore>(folder.path(), settings, keychain, clock, providers);
}

Endpoints unreachableEndpoints()
{
    Endpoints endpoints;
    // Runs up to the last enumerator named here, so a service declared after it would keep its
    // default address.
    for (int service = 0; service <= int(Service::MinecraftAppReview); ++service)
        endpoints.setBase(Service(service), "http://127.0.0.1:1");
    return endpoints;
}

Account makeAccount(const QString &gameId, const QString &userId, const QString &username)
{
    const QDateTime added = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 3600).toUTC();
    return {.id = QUuid::createUuid(),
            .gameId = gameId,
            .userId = userId,
            .username = username,
            .displayName = username,
            .addedAt = added,
            .lastCheckedAt = added,
            .status = Account::Status::Valid};
}
