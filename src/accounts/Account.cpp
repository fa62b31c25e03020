#include "accounts/Account.h"

#include "core/Stored.h"

#include <QCollator>

namespace {

const QStringList statusTexts{"unknown", "valid", "expired"};
const QStringList sortLabels{"Custom", "Recent", "Name", "Added"};

template <typename Enum>
std::optional<Enum> caseNamed(const QStringList &names, const QString &name)
{
    const qsizetype index = names.indexOf(name);
    return index < 0 ? std::nullopt : std::optional(Enum(index));
}

} // namespace

QString Account::title() const
{
    if (alias && !alias->isEmpty())
        return *alias;
    return displayName.isEmpty() ? username : displayName;
}

Account Account::fromJson(const StrictJson &json)
{
    const StrictJson status = json["status"];
    return {
        .id = json["id"].uuid(),
        .gameId = json["gameId"].text(),
        .userId = json["userId"].text(),
        .username = json["username"].text(),
        .displayName = json["displayName"].text(),
        .alias = json["alias"].optional(&StrictJson::text),
        .avatarURL = json["avatarURL"].optional(&StrictJson::url),
        .addedAt = json["addedAt"].isoDate(),
        .lastUsedAt = json["lastUsedAt"].optional(&StrictJson::isoDate),
        .lastCheckedAt = json["lastCheckedAt"].optional(&StrictJson::isoDate),
        .status = status.require(caseNamed<Status>(statusTexts, status.text()), "an account status"),
    };
}

QJsonObject Account::toJson() const
{
    QJsonObject json{
        {"id", Stored::uuidText(id)},
        {"gameId", gameId},
        {"userId", userId},
        {"username", username},
        {"displayName", displayName},
        {"addedAt", Stored::isoText(addedAt)},
        {"status", statusTexts[int(status)]},
    };
    Stored::put(json, "alias", alias);
    // An empty address wouldn't read back, and would cost the user the whole list.
    if (avatarURL && avatarURL->isValid())
        json.insert("avatarURL", Stored::urlText(*avatarURL));
    Stored::put(json, "lastUsedAt", lastUsedAt, Stored::isoText);
    Stored::put(json, "lastCheckedAt", lastCheckedAt, Stored::isoText);
    return json;
}

QString accountSortLabel(AccountSort sort)
{
    return sortLabels[int(sort)];
}

std::optional<AccountSort> accountSortLabelled(const QString &label)
{
    return caseNamed<AccountSort>(sortLabels, label);
}

void sortAccounts(QList<Account> &accounts, AccountSort sort)
{
    switch (sort) {
    case AccountSort::Custom:
        break;
    case AccountSort::LastUsed:
        // An absent time compares below every time, which puts unused accounts last.
        std::ranges::stable_sort(accounts,
                                 [](const Account &a, const Account &b) { return a.lastUsedAt > b.lastUsedAt; });
        break;
    case AccountSort::Name: {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::ranges::stable_sort(accounts,
                                 [&](const Account &a, const Account &b) { return collator(a.title(), b.title()); });
        break;
    }
    case AccountSort::Added:
        std::ranges::stable_sort(accounts, [](const Account &a, const Account &b) { return a.addedAt < b.addedAt; });
        break;
    }
}
