/*
 * Carries out the clicks and menu choices of the home tab by passing them to the launcher or the
 * desktop. Accounts and friends are looked up at the moment of the click, so an entry that has
 * vanished since the menu was drawn leads to no action. The account rows and the alt count are
 * refreshed by readAccounts() on each change of the store.
 */
#include "views/roblox/home/HomeActions.h"

#include "core/Observable.h"
#include "roblox/launch/RobloxPlayers.h"
#include "roblox/web/RobloxSite.h"

HomeActions::HomeActions(const RobloxPageServices &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
    connect(&services.accounts, &AccountStore::changed, this, &HomeActions::readAccounts);
    readAccounts();
}

void HomeActions::play(const QString &placeId)
{
    m_services.launcher.play(RobloxJoinTarget::place(placeId.toLongLong()), playAccount(m_services.accounts));
}

void HomeActions::playAs(const QString &placeId, const QString &accountId)
{
    // The id is the text made by AccountChoiceRow::of(). An account that is no longer stored
    // starts nothing, rather than falling back to another one.
    if (const auto account = m_services.accounts.account(QUuid(accountId)))
        m_services.launcher.play(RobloxJoinTarget::place(placeId.toLongLong()), account);
}

void HomeActions::playAsAppUser(const QString &placeId)
{
    m_services.launcher.play(RobloxJoinTarget::place(placeId.toLongLong()), std::nullopt);
}

void HomeActions::sendAlts(const QString &placeId)
{
    m_services.launcher.launchTogether(signedInAlts(m_services.accounts), placeId.toLongLong());
}

void HomeActions::openOnSite(const QString &placeId)
{
    m_services.desktop.openURL(link(placeId));
}

QString HomeActions::link(const QString &placeId) const
{
    return RobloxSite::gamePage(m_services.endpoints, placeId.toLongLong()).toString();
}

void HomeActions::join(const QString &friendId)
{
    const QList<RobloxFriend> &friends = m_services.home.friends.friends();
    const auto found = std::ranges::find(friends, friendId.toLongLong(), &RobloxFriend::id);
    // The end check comes first, so `found` is dereferenced only for a listed friend. A friend who
    // has left the game since yields no target.
    if (const auto target = found == friends.end() ? std::nullopt : joinTarget(*found))
        m_services.launcher.play(*target, playAccount(m_services.accounts));
}

void HomeActions::openProfile(const QString &friendId)
{
    m_services.desktop.openURL(RobloxSite::profilePage(m_services.endpoints, friendId).toString());
}

void HomeActions::readAccounts()
{
    m_accounts.setRows(AccountChoiceRow::all(m_services.accounts));
    // Counts the same list that sendAlts() launches, so the number offered matches what is sent.
    publish(this, m_altCount, int(signedInAlts(m_services.accounts).size()), &HomeActions::altCountChanged);
}
