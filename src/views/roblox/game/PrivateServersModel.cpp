/*
 * Loads the private servers that one account can see for an experience and turns them into rows. A
 * change in the account store goes through followAccount(), which drops the old results if the
 * account is another one and starts load(). The raw records stay in m_servers, refresh() derives
 * the rows from them, and join() goes back to them for the access code. State is set first and
 * refresh() called after, as that is what announces it.
 */
#include "views/roblox/game/PrivateServersModel.h"

#include "roblox/web/Roblox.h"
#include "views/roblox/game/ServerRules.h"

using namespace Qt::StringLiterals;

namespace {

QString ownerLine(const RobloxPrivateServer &server, const Account &viewer)
{
    // Names are compared without regard to case, so "Sam01" and "sam01" are the same owner.
    if (server.ownerName.compare(viewer.username, Qt::CaseInsensitive) == 0)
        return "Yours";
    const QString &shown = server.ownerDisplayName.isEmpty() ? server.ownerName : server.ownerDisplayName;
    // Both values go into one arg() call, so a "%2" inside a display name is not taken for a
    // placeholder. Display name "Sam" and name "sam01" give "by Sam (@sam01)"; without a display
    // name it is "by sam01 (@sam01)".
    return u"by %1 (@%2)"_s.arg(shown, server.ownerName);
}

PrivateServerEntry entryOf(const RobloxPrivateServer &server, const Account &viewer)
{
    // The id travels as text because a QML number is a double and loses exactness above 2^53.
    // join() parses it back.
    return {.key = QString::number(server.id),
            .name = server.name.isEmpty() ? u"Private server"_s : server.name,
            .owner = ownerLine(server, viewer),
            .players = server.maxPlayers > 0 ? ServerRules::playersText(server.playing, server.maxPlayers) : QString(),
            .full = ServerRules::isFull(server.playing, server.maxPlayers)};
}

} // namespace

PrivateServersModel::PrivateServersModel(const GamePageServices &services, qint64 placeId, qint64 universeId,
                                         QObject *parent)
    : QObject(parent)
    , m_uses(services)
    , m_placeId(placeId)
    , m_universeId(universeId)
{
    connect(&m_uses.accounts, &AccountStore::changed, this, &PrivateServersModel::followAccount);
    followAccount();
}

void PrivateServersModel::reload()
{
    if (m_account)
        detach(load(*m_account, m_load.next()));
}

void PrivateServersModel::join(const QString &key)
{
    // The row may be gone by the time of the click; an unknown key then does nothing.
    const auto server = std::ranges::find(m_servers, key.toLongLong(), &RobloxPrivateServer::id);
    if (server != m_servers.end())
        m_uses.launcher.play(RobloxJoinTarget::privateAccess(server->placeId, server->accessCode), m_account);
}

void PrivateServersModel::followAccount()
{
    const auto main = m_uses.accounts.mainAccount(Roblox::gameId);
    // m_account is replaced even when the id is the same, so that a new name or title is picked
    // up. `former` keeps the old value for the comparison below.
    const auto former = std::exchange(m_account, main ? main : m_uses.accounts.activeAccount(Roblox::gameId));
    if (!former || !m_account || former->id != m_account->id) {
        // The access codes were given to the former account, and no other may join with them.
        m_load.cancel();
        m_servers.clear();
        m_error.clear();
        m_loading = false;
        // Comes after the resets, which would otherwise wipe the state of the load that it starts.
        // Without an account it does nothing and the list stays empty.
        reload();
    }
    // Needed for an unchanged account too, since the owner line depends on its username.
    refresh();
}

// The account is taken by value, so this coroutine keeps its own copy while m_account may be
// replaced during a wait.
Task<> PrivateServersModel::load(Account account, CancelToken cancel)
{
    m_loading = true;
    refresh();
    // Without a secret no request is made, and the earlier servers and error stay as they are.
    if (const auto secret = co_await m_uses.accounts.secret(account.id, cancel)) {
        try {
            m_servers = co_await m_uses.web.privateServers.privateServers(m_placeId, m_universeId,
                                                                          QString::fromUtf8(*secret), cancel);
            m_error.clear();
        } catch (const std::exception &error) {
            fail(account, error);
        }
    }
    m_loading = false;
    refresh();
}

void PrivateServersModel::fail(const Account &account, const std::exception &error)
{
    // In this case and the rate-limited one the servers of an earlier load are kept, and error()
    // then holds the text back.
    if (RobloxAuth::isExpired(error)) {
        m_error = u"Session expired for %1. Sign in again in Accounts."_s.arg(account.title());
        m_uses.accounts.setStatus(account.id, Account::Status::Expired);
    } else if (ServerRules::isRateLimited(error)) {
        m_error = ServerRules::rateLimitedText;
    } else {
        // Most experiences have no private servers, and some refuse the question.
        m_servers.clear();
        m_error.clear();
    }
}

void PrivateServersModel::refresh()
{
    QList<PrivateServerEntry> entries;
    if (m_account) {
        for (const RobloxPrivateServer &server : std::as_const(m_servers))
            entries << entryOf(server, *m_account);
    }
    m_rows.setRows(entries);
    emit changed();
}
