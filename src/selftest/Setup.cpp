/*
 * Builds the real services over the user's own folders, but redirects what the watcher, the
 * rejoiner and the swarm store save to temporary copies. The constructor makes those copies, so
 * the fresh...() methods can be called at any time afterwards. Services made by them share the
 * copies, and one may find what another has saved.
 */
#include "selftest/Setup.h"

#include "roblox/launch/RobloxPlayers.h"
#include "roblox/web/Roblox.h"

namespace SelfTest {

// Members are built in the order in which the struct declares them, and later ones use earlier
// ones: `web` takes `http`, `endpoints` and `clock`, while `main` and `altIds` are read from
// `accounts`. Reordering the declarations can break this.
Setup::Setup()
    : platform(platform::makeNative())
    , endpoints(Endpoints::fromEnvironment())
    , paths(platform.system.folders.applicationSupport)
    , http(clock)
    , keychain(*platform.secrets)
    , robloxPaths(*platform.workspace, platform.system.folders.home, paths.support())
    , web(http, endpoints, clock)
    , processes(robloxPaths.logsDir(), *platform.workspace, *platform.processes, clock)
    , accounts(paths.support(), settings, keychain, clock, {})
    , main(accounts.mainAccount(Roblox::gameId))
    , altIds(altUserIds(accounts))
{
    if (!copies.isValid())
        throw Error("Couldn't make a temporary folder: " + copies.errorString());
    // A missing original is skipped, as on a first start, but a failed copy throws, so no check
    // runs on incomplete data.
    for (const char *name : {"history.json", "rejoin.json", "swarms.json"}) {
        QFile original(robloxPaths.support() + '/' + name);
        if (original.exists() && !original.copy(copies.filePath(name)))
            throw Error("Couldn't copy " + original.fileName() + ": " + original.errorString());
    }
}

Task<std::optional<QString>> Setup::cookie(std::optional<Account> account)
{
    if (!account)
        co_return std::nullopt;
    const auto secret = co_await accounts.secret(account->id, {});
    co_return secret ? std::optional(QString::fromUtf8(*secret)) : std::nullopt;
}

std::optional<Account> Setup::firstSignedInAlt() const
{
    const QList<Account> alts = signedInAlts(accounts);
    return alts.isEmpty() ? std::nullopt : std::optional(alts.first());
}

ActivityWatcher Setup::freshWatcher()
{
    // Saves go to the copies, while the logs are read from the real folder.
    return ActivityWatcher({copies.path(), robloxPaths.logsDir(), settings, clock, *platform.workspace, web.api});
}

RobloxSwarmStore Setup::freshSwarms()
{
    return {copies.path(), web.api, clock};
}

// The caller owns `swarms` and has to keep it alive as long as the rejoiner.
RobloxRejoiner Setup::freshRejoiner(RobloxSwarmStore &swarms)
{
    return RobloxRejoiner({copies.path(), robloxPaths.logsDir(), settings, clock, web, accounts, swarms});
}

} // namespace SelfTest
