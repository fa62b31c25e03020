#include "standins/world/World.h"

#include "core/Files.h"
#include "standins/world/DemoSeed.h"
#include "support/Await.h"
#include "support/CoreRig.h"
#include "support/Scratch.h"

namespace {

/// Empties `folder` but for the path `kept` below it.
void empty(const QString &folder, const QString &kept)
{
    // Hidden entries are included, since much of a home folder lies in dot folders.
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo &entry : QDir(folder).entryInfoList(everything)) {
        // A folder on the way to the kept path is entered instead of removed. For
        // .local/share/keyrings that spares .local and share but clears everything beside them.
        if (kept.startsWith(entry.filePath() + '/'))
            empty(entry.filePath(), kept);
        else if (entry.filePath() != kept)
            Files::remove(entry.filePath());
    }
}

} // namespace

World::EmptyHome::EmptyHome()
{
    const QString home = QDir::homePath();
    // Checked before anything is removed, because qFatal ends the process.
    if (!qEnvironmentVariableIsSet("ORYN_SANDBOX") || home != qEnvironmentVariable("ORYN_SANDBOX") + "/home")
        qFatal("This empties the home folder, so it runs only inside scripts/lib/sandbox.");
    empty(home, home + "/.local/share/keyrings");
}

World::World(Keychain keychain)
    : endpoints(unreachableEndpoints())
    , platform(platform::makeNative())
{
    // Has to happen before the first call of services, which hands the platform over.
    if (keychain == Keychain::InMemory)
        platform.secrets = std::make_unique<MemorySecretStore>();

    roblox.attach(endpoints);
    robloxReleases.attach(endpoints);
    qputenv("ORYN_DISCORD_APP_ID", StandInDiscord::applicationId);
    mojang.attach(endpoints);
    fabric.attach(endpoints);
    forge.attach(endpoints);
    microsoft.attach(endpoints);
    modrinth.attach(endpoints);

    const QString file = QDir::temp().filePath("endpoints.json");
    writeFile(file, endpoints.overridesJson());
    qputenv("ORYN_ENDPOINTS", QFile::encodeName(file));
}

World::~World()
{
    quit();
    // The next world has the same home folder, and would find the game running.
    for (const auto &game : platform.workspace->running(NMSPaths::bundleId))
        platform.workspace->forceTerminate(game.pid);
}

AppServices &World::services()
{
    if (!m_services) {
        m_delegate = std::make_unique<AppDelegate>();
        m_services = std::make_unique<AppServices>(platform, clock, endpoints, log);
    }
    return *m_services;
}

void World::start()
{
    AppServices &started = services();
    started.start(*m_delegate);
}

void World::quit()
{
    // The services go first, because start gives them a reference to the delegate.
    m_services.reset();
    m_delegate.reset();
}

void World::seedDemo()
{
    // Comes before robloxLive, which reads the games and accounts made here.
    DemoSeed::roblox(*this);
    DemoSeed::robloxApp(*this);
    DemoSeed::robloxLive(*this);
    DemoSeed::minecraftInstances(*this);
    DemoSeed::minecraftPlayers(*this);
    DemoSeed::minecraftMods(*this);
    DemoSeed::noMansSky(*this);
    quit();
}

Account World::addAccount(const Account &account, const QByteArray &secret)
{
    return awaited(services().accounts.add(account, secret, {}));
}

Account World::addRobloxAccount(qint64 userId, const QString &name, const QString &displayName)
{
    const RobloxState::User &user = roblox.addUser(userId, name, displayName);
    Account account = makeAccount(Roblox::gameId, QString::number(userId), name);
    account.displayName = user.displayName;
    account.avatarURL = roblox.headshotURL(userId);
    return addAccount(account, user.cookie.toUtf8());
}
