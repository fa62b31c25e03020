#include "accounts/AccountStore.h"

#include "core/Observable.h"
#include "core/Stored.h"
#include "core/Text.h"

#include <QScopeGuard>

namespace {

const QString sortKey = "accountSort";

bool matches(const Account &account, const QString &query)
{
    return account.title().contains(query, Qt::CaseInsensitive)
        || account.username.contains(query, Qt::CaseInsensitive);
}

/// Carries over what a provider learned. One that learned nothing returns `asked` itself, whose status may be stale.
void applyRefresh(Account &current, const Account &asked, const Account &answer)
{
    current.username = answer.username;
    current.displayName = answer.displayName;
    current.avatarURL = answer.avatarURL;
    if (answer.status != asked.status || answer.lastCheckedAt != asked.lastCheckedAt) {
        current.status = answer.status;
        current.lastCheckedAt = answer.lastCheckedAt;
    }
}

} // namespace

AccountStore::AccountStore(const QString &dataFolder, Settings &settings, KeychainStore &keychain, Clock &clock,
                           QList<AccountProvider *> providers)
    : m_settings(settings)
    , m_keychain(keychain)
    , m_clock(clock)
    , m_providers(std::move(providers))
    , m_file(dataFolder + "/accounts.json", DataFile::Style::Pretty, &settings.failures())
    , m_accounts(m_file.loadList(&Account::fromJson))
    , m_sort(accountSortLabelled(settings.text(sortKey)).value_or(AccountSort::Custom))
    , m_mains(loadChoices("mainAccounts"))
    , m_active(loadChoices("activeAccounts"))
{
}

AccountProvider *AccountStore::provider(const QString &gameId) const
{
    const auto found = std::ranges::find(m_providers, gameId, &AccountProvider::gameId);
    return found == m_providers.end() ? nullptr : *found;
}

QList<Account> AccountStore::accounts(const QString &gameId, const QString &query) const
{
    QList<Account> result = m_accounts;
    result.removeIf([&](const Account &account) { return account.gameId != gameId || !matches(account, query); });
    sortAccounts(result, m_sort);
    std::ranges::stable_partition(result, [this](const Account &account) { return isMain(account); });
    return result;
}

QList<Account> AccountStore::alts(const QString &gameId) const
{
    QList<Account> result = accounts(gameId);
    result.removeIf([this](const Account &account) { return isMain(account); });
    return result;
}

std::optional<Account> AccountStore::account(const QUuid &id) const
{
    const auto found = std::ranges::find(m_accounts, id, &Account::id);
    return found == m_accounts.end() ? std::nullopt : std::optional(*found);
}

void AccountStore::setSort(AccountSort sort)
{
    m_settings.set(sortKey, accountSortLabel(sort));
    publish(this, m_sort, sort, &AccountStore::changed);
}

std::optional<Account> AccountStore::mainAccount(const QString &gameId) const
{
    return chosen(m_mains, gameId);
}

bool AccountStore::isMain(const Account &account) const
{
    return m_mains.byGame.contains(account.gameId) && m_mains.byGame[account.gameId] == account.id;
}

void AccountStore::setMain(const std::optional<QUuid> &id, const QString &gameId)
{
    choose(m_mains, id, gameId);
}

std::optional<Account> AccountStore::activeAccount(const QString &gameId) const
{
    return chosen(m_active, gameId);
}

void AccountStore::setActive(const std::optional<QUuid> &id, const QString &gameId)
{
    choose(m_active, id, gameId);
}

AccountStore::Choices AccountStore::loadChoices(const QString &key) const
{
    Choices choices{.key = key};
    const auto stored = m_settings.textMap(key);
    for (const auto &[gameId, text] : stored.asKeyValueRange()) {
        if (const auto id = Stored::uuid(text))
            choices.byGame.insert(gameId, *id);
    }
    return choices;
}

std::optional<Account> AccountStore::chosen(const Choices &choices, const QString &gameId) const
{
    return choices.byGame.contains(gameId) ? account(choices.byGame[gameId]) : std::nullopt;
}

void AccountStore::choose(Choices &choices, const std::optional<QUuid> &id, const QString &gameId)
{
    if (id)
        choices.byGame.insert(gameId, *id);
    else
        choices.byGame.remove(gameId);

    QVariantMap stored;
    for (const auto &[game, accountId] : choices.byGame.asKeyValueRange())
        stored.insert(game, Stored::uuidText(accountId));
    m_settings.set(choices.key, stored);
    emit changed();
}

Task<Account> AccountStore::add(Account account, QByteArray secret, CancelToken cancel)
{
    return untilCancelled(runAdd(std::move(account), std::move(secret)), cancel);
}

Task<Account> AccountStore::runAdd(Account signedIn, QByteArray secret)
{
    // One at a time, or two sign-ins of the same user would both find no record and add one each.
    const auto turn = co_await m_adding.acquire(m_lifetime.token());
    const auto known = std::ranges::find_if(std::as_const(m_accounts), [&](const Account &account) {
        return account.gameId == signedIn.gameId && account.userId == signedIn.userId;
    });
    if (known == m_accounts.cend()) {
        co_await m_keychain.set(secret, signedIn.id, m_lifetime.token());
        try {
            saveOrThrow(m_accounts + QList{signedIn});
        } catch (const Error &) {
            // Nothing would ever show or remove a secret without its record.
            m_keychain.remove(signedIn.id);
            throw;
        }
        co_return signedIn;
    }

    const Account stored = *known;
    co_await m_keychain.set(secret, stored.id, m_lifetime.token());
    ++m_signIns[stored.id];
    QList<Account> accounts = m_accounts;
    const auto found = std::ranges::find(accounts, stored.id, &Account::id);
    if (found == accounts.end())
        co_return stored;
    found->username = signedIn.username;
    found->displayName = signedIn.displayName;
    if (signedIn.avatarURL)
        found->avatarURL = signedIn.avatarURL;
    found->status = Account::Status::Valid;
    found->lastCheckedAt = m_clock.now();
    const Account updated = *found;
    // When this fails the record stays as it was, and the new secret is the one it goes with.
    saveOrThrow(std::move(accounts));
    co_return updated;
}

void AccountStore::update(const Account &account)
{
    edit(account.id, [&](Account &stored) { stored = account; });
}

void AccountStore::rename(const QUuid &id, const QString &alias)
{
    edit(id, [&](Account &account) { account.alias = Text::nonEmpty(Text::withoutBlanks(alias)); });
}

void AccountStore::setStatus(const QUuid &id, Account::Status status)
{
    edit(id, [&](Account &account) {
        account.status = status;
        account.lastCheckedAt = m_clock.now();
    });
}

void AccountStore::markUsed(const QUuid &id)
{
    edit(id, [&](Account &account) { account.lastUsedAt = m_clock.now(); });
}

std::optional<std::pair<qsizetype, qsizetype>> AccountStore::swap(const QUuid &id, int offset) const
{
    const auto moved = account(id);
    if (!moved)
        return std::nullopt;
    QList<qsizetype> places;
    for (qsizetype index = 0; index < m_accounts.size(); ++index) {
        if (m_accounts[index].gameId == moved->gameId)
            places << index;
    }
    const qsizetype from = m_accounts.indexOf(*moved);
    const qsizetype target = places.indexOf(from) + offset;
    if (target < 0 || target >= places.size())
        return std::nullopt;
    return std::pair(from, places[target]);
}

void AccountStore::move(const QUuid &id, int offset)
{
    const auto places = swap(id, offset);
    if (!places)
        return;
    QList<Account> accounts = m_accounts;
    accounts.swapItemsAt(places->first, places->second);
    save(accounts);
}

bool AccountStore::canMove(const QUuid &id, int offset) const
{
    return swap(id, offset).has_value();
}

void AccountStore::remove(const QUuid &removed)
{
    const QUuid id = removed; // The argument may point into the list.
    QList<Account> accounts = m_accounts;
    accounts.removeIf([&](const Account &account) { return account.id == id; });
    // The file goes first, and a failure takes the removal back: a record whose secret is gone would return at the
    // next start as an account that can't sign in.
    if (!m_file.save(Stored::array(accounts, &Account::toJson)))
        return;
    for (Choices *choices : {&m_active, &m_mains}) {
        for (const QString &gameId : choices->byGame.keys(id))
            choose(*choices, std::nullopt, gameId);
    }
    m_keychain.remove(id);
    publish(this, m_accounts, std::move(accounts), &AccountStore::changed);
}

Task<std::optional<QString>> AccountStore::check(QUuid id, CancelToken cancel)
{
    return untilCancelled(runCheck(id), cancel);
}

Task<> AccountStore::refresh(QUuid id, CancelToken cancel)
{
    co_await check(id, std::move(cancel));
}

Task<> AccountStore::refreshAll(QString gameId, CancelToken cancel)
{
    std::vector<Task<>> refreshes;
    for (const Account &account : QList(m_accounts)) {
        if (account.gameId == gameId)
            refreshes.push_back(refresh(account.id, cancel));
    }
    return whenAll(std::move(refreshes), cancel);
}

Task<std::optional<QString>> AccountStore::runCheck(QUuid id)
{
    const auto asked = account(id);
    AccountProvider *source = asked ? provider(asked->gameId) : nullptr;
    if (!source || m_refreshing.contains(id))
        co_return std::nullopt;

    const CancelToken alive = m_lifetime.token();
    m_refreshing.insert(id);
    emit refreshingChanged();
    const auto finish = qScopeGuard([&] {
        if (alive.isCancelled())
            return;
        m_refreshing.remove(id);
        emit refreshingChanged();
    });
    const auto isOutdated = [this, id, signIns = m_signIns.value(id)] { return m_signIns.value(id) != signIns; };

    std::optional<QByteArray> secret;
    try {
        secret = co_await m_keychain.get(id, alive);
    } catch (const KeychainStore::Failure &failure) {
        co_return errorText(failure); // A locked keychain says nothing about the session.
    }
    if (!secret) {
        if (!isOutdated())
            setStatus(id, Account::Status::Expired);
        co_return std::nullopt;
    }
    std::optional<Account> answer;
    QString failure;
    try {
        answer = co_await source->refresh(*asked, *secret, alive);
    } catch (const std::exception &error) {
        failure = errorText(error);
    }
    if (!answer)
        co_return failure;
    if (!isOutdated())
        edit(id, [&](Account &current) { applyRefresh(current, *asked, *answer); });
    co_return std::nullopt;
}

Task<std::optional<QByteArray>> AccountStore::secret(QUuid id, CancelToken cancel)
{
    co_return (co_await orNothing(secretOrThrow(id, cancel))).value_or(std::nullopt);
}

Task<std::optional<QByteArray>> AccountStore::secretOrThrow(QUuid id, CancelToken cancel)
{
    return m_keychain.get(id, cancel | m_lifetime.token());
}

void AccountStore::edit(const QUuid &id, const std::function<void(Account &)> &change)
{
    QList<Account> accounts = m_accounts;
    const auto found = std::ranges::find(accounts, id, &Account::id);
    if (found == accounts.end())
        return;
    change(*found);
    save(accounts);
}

void AccountStore::save(QList<Account> accounts)
{
    m_file.save(Stored::array(accounts, &Account::toJson));
    publish(this, m_accounts, std::move(accounts), &AccountStore::changed);
}

void AccountStore::saveOrThrow(QList<Account> accounts)
{
    m_file.saveOrThrow(Stored::array(accounts, &Account::toJson));
    publish(this, m_accounts, std::move(accounts), &AccountStore::changed);
}
