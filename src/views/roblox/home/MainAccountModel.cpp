/*
 * Presents the main account's status and sends alts after it. followAccounts() reacts to the store
 * and keeps one repeating refresh going per main account, while the texts are worked out on demand
 * from the current status, the app login and the list of alts. The label, the hint and both
 * launches rely on swarm() or the status, so they follow the same choice of alts.
 */
#include "views/roblox/home/MainAccountModel.h"

#include "roblox/launch/RobloxPlayers.h"
#include "views/theme/Theme.h"

using namespace Qt::StringLiterals;
using Presence = RobloxFriend::Presence;

namespace {

constexpr Duration refreshPause = 45s;

} // namespace

MainAccountModel::MainAccountModel(const RobloxPageServices &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
    // Connected before the first followAccounts(), so its changed() is passed on as well. The
    // swarm's label and hint depend on the accounts and the status, hence the link.
    connect(this, &MainAccountModel::changed, this, &MainAccountModel::swarmChanged);
    connect(&services.accounts, &AccountStore::changed, this, &MainAccountModel::followAccounts);
    connect(&services.home.main, &RobloxMainStatus::changed, this, &MainAccountModel::changed);
    connect(&services.loginGuard, &RobloxLoginGuard::appLoginChanged, this, &MainAccountModel::changed);
    followAccounts();
}

QString MainAccountModel::presenceText() const
{
    const auto known = status();
    // No status yet is kept apart from Offline, which is a known answer.
    if (!known)
        return "Checking status…";
    switch (known->presence) {
    case Presence::Online:
        return "Online";
    case Presence::InGame:
        return "Playing " + known->location.value_or("a game");
    case Presence::Studio:
        return "In Studio";
    case Presence::Offline:
        break;
    }
    return "Offline";
}

QColor MainAccountModel::presenceInk() const
{
    return presence() == Presence::Offline ? Theme::muted : ringColor();
}

QString MainAccountModel::gameIconURL() const
{
    const auto known = status();
    return known && known->presence == Presence::InGame && known->iconURL ? known->iconURL->toString() : QString();
}

QString MainAccountModel::appLoginWarning() const
{
    const auto &login = m_services.loginGuard.appLogin();
    const auto account = main();
    // Warns only if the app's user is one of the alts. Being signed in as the main account, or as
    // a user who is not an alt here, gives no text. The first two checks must come before the
    // dereferences.
    if (!login || !account || login->userId == account->userId
        || !altUserIds(m_services.accounts).contains(login->userId))
        return {};
    return u"Roblox app is signed in as alt @%1. Switch back to %2 in Roblox once."_s.arg(login->username,
                                                                                          account->title());
}

QString MainAccountModel::swarmLabel() const
{
    const qsizetype count = swarm().size();
    return count == 1 ? u"Swarm join · 1 alt"_s : u"Swarm join · %1 alts"_s.arg(count);
}

QString MainAccountModel::swarmHint() const
{
    // The checks run from the first obstacle to the last: no alts, then no game to join, and only
    // then whether the exact server is known.
    if (swarm().isEmpty())
        return "Add alt accounts to swarm";
    const auto known = status();
    if (!known || !known->swarmTarget())
        return "Main isn't in a game";
    return known->exactServer() ? "Joins main's exact server" : "Server hidden · joins same game";
}

void MainAccountModel::setMain(const QString &accountId)
{
    m_services.accounts.setMain(QUuid(accountId), Roblox::gameId);
}

void MainAccountModel::swarmJoin()
{
    if (const auto target = swarmTarget())
        m_services.launcher.launch(swarm(), *target);
}

void MainAccountModel::altsTogether()
{
    // Passes on just the place, so the main account's own server plays no part here, unlike in
    // swarmJoin().
    if (const auto target = swarmTarget())
        m_services.launcher.launchTogether(swarm(), target->placeId);
}

std::optional<MainStatus> MainAccountModel::status() const
{
    return m_services.home.main.current();
}

QList<Account> MainAccountModel::swarm() const
{
    QList<Account> alts = signedInAlts(m_services.accounts);
    // An empty m_altIds means all signed-in alts. Otherwise it is a filter: with alts A, B and C
    // and the ids of B and D, only B remains. If none of the chosen alts is signed in, the swarm
    // is empty and does not fall back to all.
    if (!m_altIds.isEmpty()) {
        alts.removeIf([this](const Account &alt) {
            // Compared as QUuid, so differences in letter case or braces do not matter.
            return std::ranges::none_of(m_altIds, [&](const QString &id) { return QUuid(id) == alt.id; });
        });
    }
    return alts;
}

void MainAccountModel::followAccounts()
{
    m_choices.setRows(AccountChoiceRow::all(m_services.accounts));
    emit changed();

    // Without a main account this is the id of a default Account, so losing the main account also
    // counts as a change.
    const QUuid mainId = main().value_or(Account()).id;
    // The store also changes for other reasons; returning here lets the running refresh keep its
    // rhythm instead of starting anew each time.
    if (std::exchange(m_followed, mainId) == mainId)
        return;
    const CancelToken cancel = m_refreshing.next();
    detach(m_services.clock.repeat(refreshPause, [this, cancel] { return refresh(cancel); }, cancel));
}

Task<> MainAccountModel::refresh(CancelToken cancel)
{
    // Read anew on each round, so changed account data is used without restarting the repetition.
    const auto account = main();
    const auto &links = m_services.rejoiner.privateLinks();
    // contains() is asked first because value() would give a default-made link for an unknown
    // user, which could not be told from a real one.
    const auto link =
        account && links.contains(account->userId) ? std::optional(links.value(account->userId)) : std::nullopt;
    return m_services.home.main.refreshMain(account, m_services.activity.current(), link, std::move(cancel));
}
