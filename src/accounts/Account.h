#pragma once

#include "core/StrictJson.h"

#include <array>

/// One account of one game. Its secret is never part of it: that lives in the vault under `id`.
struct Account {
    enum class Status { Unknown, Valid, Expired };

    QUuid id;
    QString gameId;
    /// The user's id at the game's service.
    QString userId;
    QString username;
    QString displayName;
    /// The nickname that the user chose.
    std::optional<QString> alias;
    std::optional<QUrl> avatarURL;
    QDateTime addedAt;
    std::optional<QDateTime> lastUsedAt;
    std::optional<QDateTime> lastCheckedAt;
    Status status = Status::Unknown;

    /// What pages and messages call the account: its alias, else its display name, else its user name.
    QString title() const;

    static Account fromJson(const StrictJson &json);
    QJsonObject toJson() const;

    bool operator==(const Account &) const = default;
};

/// The order of account lists.
enum class AccountSort { Custom, LastUsed, Name, Added };

inline constexpr std::array allAccountSorts{AccountSort::Custom, AccountSort::LastUsed, AccountSort::Name,
                                            AccountSort::Added};

/// Both what the picker shows and what the settings hold.
QString accountSortLabel(AccountSort sort);
std::optional<AccountSort> accountSortLabelled(const QString &label);

/// Accounts that compare equal keep their order.
void sortAccounts(QList<Account> &accounts, AccountSort sort);
