#include "views/accounts/AccountsListModel.h"

#include "views/accounts/AccountsOverview.h"
#include "views/accounts/SessionChecks.h"
#include "views/theme/Theme.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int searchableCount = 4;

} // namespace

AccountsListModel::AccountsListModel(AccountStore &store, Clock &clock, ViewRegistry &registry, QString gameId,
                                     AccountSelection *selection, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_clock(clock)
    , m_gameId(std::move(gameId))
    , m_selection(selection)
    , m_actions(store, registry, this)
    , m_retimer(clock, [this] { update(); })
{
    connect(&store, &AccountStore::changed, this, &AccountsListModel::update);
    connect(&store, &AccountStore::refreshingChanged, this, &AccountsListModel::update);
    if (selection)
        connect(selection, &AccountSelection::changed, this, &AccountsListModel::update);
    connect(&m_actions, &AccountActions::added, this, [this](const Account &account) { select(account.id, true); });
    connect(&m_actions, &AccountActions::removing, this, [this](const QUuid &id) { select(id, false); });
    update();
}

QColor AccountsListModel::accent() const
{
    const AccountProvider *provider = m_store.provider(m_gameId);
    return provider ? provider->accent() : Theme::accent;
}

bool AccountsListModel::canAdd() const
{
    return m_store.provider(m_gameId) != nullptr;
}

void AccountsListModel::setSearch(const QString &search)
{
    m_search = search;
    update();
}

QString AccountsListModel::caption() const
{
    return u"%1 accounts · %2"_s.arg(AccountsOverview::gameName(m_store, m_gameId), QString::number(m_count));
}

QString AccountsListModel::emptyText() const
{
    return m_count > 0 ? AccountsOverview::noMatchText(m_search)
                       : u"No accounts yet. Add one to launch it in its own window."_s;
}

bool AccountsListModel::showsSearch() const
{
    // A search that is out of sight would hide accounts with no way to get them back.
    return m_count >= searchableCount || !m_search.isEmpty();
}

bool AccountsListModel::canReorder() const
{
    return m_store.sort() == AccountSort::Custom && m_search.isEmpty();
}

bool AccountsListModel::allSelected() const
{
    return m_selection && m_selection->ids().size() == m_count;
}

void AccountsListModel::toggle(const QString &accountId)
{
    const QUuid id(accountId);
    if (m_selection)
        m_selection->set(id, !m_selection->contains(id));
}

void AccountsListModel::toggleAll()
{
    QSet<QUuid> ids;
    if (!allSelected()) {
        for (const Account &account : m_store.accounts(m_gameId))
            ids.insert(account.id);
    }
    if (m_selection)
        m_selection->setIds(ids);
}

void AccountsListModel::checkAll()
{
    detach(check(m_lifetime.token()));
}

Task<> AccountsListModel::check(CancelToken cancel)
{
    m_checkFailure = co_await checkSessions(m_store, m_store.accounts(m_gameId), std::move(cancel));
    emit changed();
}

void AccountsListModel::select(const QUuid &id, bool selected)
{
    if (m_selection)
        m_selection->set(id, selected);
}

void AccountsListModel::update()
{
    m_count = AccountsOverview::counts(m_store).value(m_gameId);
    QList<AccountEntry> entries;
    QList<QDateTime> used;
    for (const Account &account : m_store.accounts(m_gameId, m_search)) {
        entries << AccountEntry::of(account, m_store, m_clock.now());
        entries.last().selected = m_selection && m_selection->contains(account.id);
        if (account.lastUsedAt)
            used << *account.lastUsedAt;
    }
    m_rows.setRows(entries);
    m_retimer.shows(used);
    emit changed();
}
