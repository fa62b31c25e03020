#include "views/roblox/manage/ManageSession.h"

#include "core/Observable.h"
#include "core/Text.h"
#include "roblox/web/Roblox.h"
#include "roblox/web/RobloxSite.h"

ManageSession::ManageSession(const ManageServices &services, const QUuid &accountId)
    : services(services)
    , m_account(services.accounts.account(accountId).value_or(Account{.id = accountId}))
{
    connect(&services.accounts, &AccountStore::changed, this, [this] {
        m_account = this->services.accounts.account(m_account.id).value_or(m_account);
        emit accountsChanged();
    });
}

QList<Account> ManageSession::others() const
{
    QList<Account> others = services.accounts.accounts(Roblox::gameId);
    others.removeIf([this](const Account &other) { return other.id == m_account.id; });
    return others;
}

QSet<qint64> ManageSession::ownUserIds() const
{
    QSet<qint64> ids;
    for (const Account &own : services.accounts.accounts(Roblox::gameId)) {
        if (const auto id = Text::integer(own.userId))
            ids.insert(*id);
    }
    return ids;
}

void ManageSession::openProfile(const QString &userId) const
{
    services.desktop.openURL(RobloxSite::profilePage(services.web.endpoints, userId).toString(QUrl::FullyEncoded));
}

void ManageSession::setNote(const QString &note)
{
    publish(this, m_note, note, &ManageSession::noteChanged);
}

QString ManageSession::failureOf(const std::exception &error, const Account &account)
{
    if (!RobloxAuth::isExpired(error))
        return errorText(error);
    services.accounts.setStatus(account.id, Account::Status::Expired);
    return account.title() + "'s session expired. Sign in again from Accounts.";
}
