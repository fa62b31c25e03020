#pragma once

#include "accounts/AccountProvider.h"
#include "accounts/KeychainStore.h"
#include "core/Async.h"
#include "core/Clock.h"
#include "core/DataFile.h"
#include "core/Settings.h"

#include <QSet>

/// Every account of every game, with each game's main and active account. It never chooses either by itself.
///
/// The `cancel` of `add` and of the refreshes ends only the caller's wait; the work itself runs to its end.
class AccountStore : public QObject {
    Q_OBJECT

public:
    AccountStore(const QString &dataFolder, Settings &settings, KeychainStore &keychain, Clock &clock,
                 QList<AccountProvider *> providers);

    const QList<AccountProvider *> &providers() const { return m_providers; }
    AccountProvider *provider(const QString &gameId) const;

    /// In the stored order.
    const QList<Account> &accounts() const { return m_accounts; }
    /// One game's accounts whose title or user name holds `query`, in the order of `sort`, the main first.
    QList<Account> accounts(const QString &gameId, const QString &query = {}) const;
    QList<Account> alts(const QString &gameId) const;
    std::optional<Account> account(const QUuid &id) const;

    AccountSort sort() const { return m_sort; }
    void setSort(AccountSort sort);

    std::optional<Account> mainAccount(const QString &gameId) const;
    bool isMain(const Account &account) const;
    void setMain(const std::optional<QUuid> &id, const QString &gameId);
    /// The account picked to play as.
    std::optional<Account> activeAccount(const QString &gameId) const;
    void setActive(const std::optional<QUuid> &id, const QString &gameId);

    /// Stores the secret, then the account, and yields the stored record. A user who is already here keeps their id,
    /// alias and place. Throws `KeychainStore::Failure`, or `Error` when the record couldn't be saved, and has then
    /// changed nothing: a new account's secret is taken back.
    Task<Account> add(Account account, QByteArray secret, CancelToken cancel);
    void update(const Account &account);
    void rename(const QUuid &id, const QString &alias);
    void setStatus(const QUuid &id, Account::Status status);
    /// Stamps `lastUsedAt` on the account as it is now, whatever changed while its game was starting.
    void markUsed(const QUuid &id);
    /// Swaps the account with the one `offset` places away in its game's stored order.
    void move(const QUuid &id, int offset);
    /// Whether there is an account `offset` places away to swap with.
    bool canMove(const QUuid &id, int offset) const;
    /// A removal whose file couldn't be written is reported and taken back.
    void remove(const QUuid &id);

    /// Checks the account's session with its game's service. Yields why it couldn't be checked, if it couldn't: the
    /// account then stays as it was. An account that is being checked already is left to that check.
    Task<std::optional<QString>> check(QUuid id, CancelToken cancel);
    /// A check whose outcome shows only in the account.
    Task<> refresh(QUuid id, CancelToken cancel);
    Task<> refreshAll(QString gameId, CancelToken cancel);
    const QSet<QUuid> &refreshing() const { return m_refreshing; }

    /// Nothing when there is none or the vault can't be read.
    Task<std::optional<QByteArray>> secret(QUuid id, CancelToken cancel);
    /// For a caller that takes a missing secret as an expired session: an unreadable vault throws instead.
    Task<std::optional<QByteArray>> secretOrThrow(QUuid id, CancelToken cancel);

signals:
    /// The list, its order, a main or an active account changed.
    void changed();
    void refreshingChanged();

private:
    /// One account for each game, kept in the settings under `key`.
    struct Choices {
        QString key;
        QMap<QString, QUuid> byGame;
    };

    Choices loadChoices(const QString &key) const;
    std::optional<Account> chosen(const Choices &choices, const QString &gameId) const;
    void choose(Choices &choices, const std::optional<QUuid> &id, const QString &gameId);

    Task<Account> runAdd(Account account, QByteArray secret);
    Task<std::optional<QString>> runCheck(QUuid id);
    void edit(const QUuid &id, const std::function<void(Account &)> &change);
    /// The indexes in the list of the account and of the one `offset` places away in its game's stored order.
    std::optional<std::pair<qsizetype, qsizetype>> swap(const QUuid &id, int offset) const;
    /// Publishes the list also when it couldn't be written: the failure is reported, and the next save writes it.
    void save(QList<Account> accounts);
    /// Publishes only a list that was written.
    void saveOrThrow(QList<Account> accounts);

    Settings &m_settings;
    KeychainStore &m_keychain;
    Clock &m_clock;
    QList<AccountProvider *> m_providers;
    DataFile m_file;
    QList<Account> m_accounts;
    AccountSort m_sort;
    Choices m_mains;
    Choices m_active;
    QSet<QUuid> m_refreshing;
    /// Counts each account's sign-ins, so that a refresh can tell when its secret has been replaced.
    QHash<QUuid, int> m_signIns;
    Semaphore m_adding;
    CancelSource m_lifetime;
};
