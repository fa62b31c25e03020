/*
 * Starts one place in several ways: as the account that playAccount() picks, as a named account,
 * as the app's own user, or with the signed-in alts as a group. Each action looks up the accounts
 * and servers when it is called, so it never relies on the rows. The rows give QML the ids and
 * titles to choose from, and are rebuilt when the accounts or the saved servers change.
 */
#include "views/roblox/game/GameLaunchModel.h"

#include "core/Stored.h"
#include "roblox/launch/RobloxPlayers.h"
#include "roblox/web/Roblox.h"

using namespace Qt::StringLiterals;

GameLaunchModel::GameLaunchModel(const GamePageServices &services, qint64 placeId, QObject *parent)
    : QObject(parent)
    , m_uses(services)
    , m_placeId(placeId)
{
    connect(&m_uses.accounts, &AccountStore::changed, this, &GameLaunchModel::refreshAccounts);
    connect(&m_uses.swarms, &RobloxSwarmStore::serversChanged, this, &GameLaunchModel::refreshSavedServers);
    // Both lists are filled once by hand, as the signals report only later changes.
    refreshAccounts();
    refreshSavedServers();
}

QString GameLaunchModel::playTitle() const
{
    const auto account = playAccount(m_uses.accounts);
    // Asks playAccount() just as play() does, so the title names the account that play() would
    // use.
    return account ? u"Play as %1"_s.arg(account->title()) : u"Play"_s;
}

int GameLaunchModel::altCount() const
{
    return int(signedInAlts(m_uses.accounts).size());
}

QString GameLaunchModel::sendTitle() const
{
    return u"Send %1 alts"_s.arg(altCount());
}

void GameLaunchModel::play()
{
    // If there is no account to play as, the launcher gets none and starts the app's own user.
    m_uses.launcher.play(RobloxJoinTarget::place(m_placeId), playAccount(m_uses.accounts));
}

void GameLaunchModel::playAs(const QString &accountId)
{
    start(RobloxJoinTarget::place(m_placeId), accountId);
}

void GameLaunchModel::playAsAppUser()
{
    // Passes no account even when playAccount() would find one.
    m_uses.launcher.play(RobloxJoinTarget::place(m_placeId), std::nullopt);
}

void GameLaunchModel::sendTogether()
{
    m_uses.launcher.launchTogether(signedInAlts(m_uses.accounts), m_placeId);
}

void GameLaunchModel::sendSpread()
{
    // Read once, so that the alts sent and the alts whose own clients don't make a server occupied
    // are the same ones.
    const QList<Account> alts = signedInAlts(m_uses.accounts);
    m_uses.launcher.launchSpread(alts, m_placeId, occupiedServers(alts));
}

void GameLaunchModel::sendAnywhere()
{
    // The target names just the place, with no server to gather in and none to avoid.
    m_uses.launcher.launch(signedInAlts(m_uses.accounts), RobloxJoinTarget::place(m_placeId));
}

void GameLaunchModel::joinSaved(const QString &serverId)
{
    // The server may have been removed since the list was shown; then nothing starts.
    if (const auto server = m_uses.swarms.server(QUuid(serverId)))
        m_uses.launcher.play(server->target(), playAccount(m_uses.accounts));
}

void GameLaunchModel::sendToSaved(const QString &serverId)
{
    if (const auto server = m_uses.swarms.server(QUuid(serverId)))
        m_uses.launcher.launch(signedInAlts(m_uses.accounts), server->target());
}

void GameLaunchModel::joinServer(const QString &jobId)
{
    // The job id is paired with this page's place, so it must be of a server of that place.
    m_uses.launcher.play(RobloxJoinTarget::server(m_placeId, jobId), playAccount(m_uses.accounts));
}

void GameLaunchModel::joinServerAs(const QString &jobId, const QString &accountId)
{
    start(RobloxJoinTarget::server(m_placeId, jobId), accountId);
}

void GameLaunchModel::sendToServer(const QString &jobId)
{
    m_uses.launcher.launch(signedInAlts(m_uses.accounts), RobloxJoinTarget::server(m_placeId, jobId));
}

void GameLaunchModel::refreshAccounts()
{
    QList<LaunchChoice> choices;
    for (const Account &account : m_uses.accounts.accounts(Roblox::gameId))
        choices.append({Stored::uuidText(account.id), account.title()});
    m_accounts.setRows(choices);
    // playTitle() and altCount() are worked out from the accounts on each call, so whoever shows
    // them needs this signal besides the new rows.
    emit accountsChanged();
}

void GameLaunchModel::refreshSavedServers()
{
    QList<LaunchChoice> choices;
    for (const SavedServer &server : m_uses.swarms.servers()) {
        // A server saved for another place doesn't belong on this page.
        if (server.placeId == m_placeId)
            choices.append({Stored::uuidText(server.id), server.name});
    }
    m_savedServers.setRows(choices);
}

void GameLaunchModel::start(const RobloxJoinTarget &target, const QString &accountId)
{
    // Without the account the launcher would start the app's own user, whom nobody asked for.
    if (const auto account = m_uses.accounts.account(QUuid(accountId)))
        m_uses.launcher.play(target, account);
}

// Finds the servers that a spread should avoid: those with live clients other than the alts' own,
// and the main's if it is in this place.
QSet<QString> GameLaunchModel::occupiedServers(const QList<Account> &alts) const
{
    QSet<QString> altUsers;
    for (const Account &alt : alts)
        altUsers << alt.userId;
    QSet<QString> jobs = m_uses.rejoiner.liveJobs(altUsers);

    const auto main = m_uses.accounts.mainAccount(Roblox::gameId);
    const auto &status = m_uses.mainStatus.mainStatus();
    // The status counts only if it was taken for the account that is the main now. After a switch
    // from A to B, a status still held for A is left out. Without a main, it has to be a status
    // held for no account.
    const bool isOfMain = m_uses.mainStatus.mainStatusFor() == (main ? std::optional(main->id) : std::nullopt);
    // With this page on place 10 and the main in place 20, nothing is added. The same goes for a
    // main whose server isn't known.
    if (isOfMain && status && status->placeId == m_placeId && status->jobId)
        jobs << *status->jobId;
    return jobs;
}
