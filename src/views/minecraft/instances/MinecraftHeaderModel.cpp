/*
 * Gathers what the header shows from the store, the launcher and the accounts, and keeps only the
 * player rows itself. The launcher's status and progress are relayed as stepChanged, apart from
 * `changed`, so that a step doesn't make QML read the instance values again; account changes go
 * through refreshPlayers. playTip, canPlay and play all take the first of the store's sorted list,
 * so they agree on the instance.
 */
#include "views/minecraft/instances/MinecraftHeaderModel.h"

#include "core/Stored.h"
#include "minecraft/meta/Minecraft.h"

MinecraftHeaderModel::MinecraftHeaderModel(MinecraftInstanceStore &store, MinecraftLauncher &launcher,
                                           AccountStore &accounts, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_launcher(launcher)
    , m_accounts(accounts)
{
    using Self = MinecraftHeaderModel;
    connect(&store, &MinecraftInstanceStore::changed, this, &Self::changed);
    connect(&launcher, &MinecraftLauncher::manifestChanged, this, &Self::changed);
    connect(&launcher, &MinecraftLauncher::launchingChanged, this, &Self::changed);
    connect(&launcher, &MinecraftLauncher::runningChanged, this, &Self::changed);
    connect(&launcher, &MinecraftLauncher::errorMessageChanged, this, &Self::changed);
    connect(&launcher, &MinecraftLauncher::statusChanged, this, &Self::stepChanged);
    connect(&launcher, &MinecraftLauncher::progressChanged, this, &Self::stepChanged);
    connect(&accounts, &AccountStore::changed, this, &Self::refreshPlayers);
    refreshPlayers();
    // Comes after the connections, so that manifestChanged is heard even if it is sent at once.
    // The token's source is a member and lives as long as the model.
    detach(launcher.loadManifest(m_lifetime.token()));
}

QString MinecraftHeaderModel::latest() const
{
    const auto &manifest = m_launcher.manifest();
    return manifest ? "Latest " + manifest->latest.release : QString("Loading versions…");
}

QString MinecraftHeaderModel::playTip() const
{
    return m_store.instances().isEmpty() ? QString() : "Play " + m_store.sorted().constFirst().name;
}

bool MinecraftHeaderModel::canPlay() const
{
    // Without instances the answer is true, though play() then does nothing. The empty check comes
    // first because constFirst needs an element.
    return m_store.instances().isEmpty() || m_launcher.canLaunch(m_store.sorted().constFirst().id);
}

QString MinecraftHeaderModel::playerTitle() const
{
    const auto player = playingAccount(m_accounts);
    return player ? player->title() : QString("No account");
}

QUrl MinecraftHeaderModel::playerAvatar() const
{
    // No playing account, or one without a picture, gives an empty URL.
    return playingAccount(m_accounts).value_or(Account()).avatarURL.value_or(QUrl());
}

void MinecraftHeaderModel::play()
{
    if (!m_store.instances().isEmpty())
        m_launcher.launch(m_store.sorted().constFirst().id);
}

void MinecraftHeaderModel::playAs(const QString &accountId)
{
    m_accounts.setActive(Stored::uuid(accountId), Minecraft::gameId);
}

void MinecraftHeaderModel::refreshPlayers()
{
    const auto player = playingAccount(m_accounts);
    QList<PlayerEntry> entries;
    // Without a playing account, no row is marked as current.
    for (const Account &account : m_accounts.accounts(Minecraft::gameId))
        entries.append({Stored::uuidText(account.id), account.title(), player && player->id == account.id});
    m_players.setRows(entries);
    emit accountsChanged();
}
