#include "views/accounts/AccountsPageModel.h"

#include "core/Observable.h"
#include "platform/Wording.h"
#include "views/accounts/SessionChecks.h"
#include "views/theme/Theme.h"

using namespace Qt::StringLiterals;

namespace {

/// Lets one sheet be gone before the next appears.
constexpr auto pauseAfterPick = 250ms;

} // namespace

AccountsPageModel::AccountsPageModel(AccountStore &store, GameLibrary &library, Clock &clock, ViewRegistry &registry,
                                     QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_clock(clock)
    , m_sidebar(store, library, this)
    , m_actions(store, registry, this)
    , m_retimer(clock, [this] { update(); })
{
    connect(&store, &AccountStore::changed, this, &AccountsPageModel::update);
    connect(&store, &AccountStore::refreshingChanged, this, &AccountsPageModel::update);
    connect(&m_actions, &AccountActions::added, this, [this](const Account &account) { showGame(account.gameId); });
    update();
}

void AccountsPageModel::setSearch(const QString &search)
{
    m_search = search;
    update();
}

QString AccountsPageModel::title() const
{
    switch (m_filter.kind) {
    case Kind::All:
        return "All accounts";
    case Kind::Mains:
        return "Main accounts";
    case Kind::NeedsSignIn:
        return "Needs sign-in";
    case Kind::Game:
        return AccountsOverview::gameName(m_store, gameId());
    }
    Q_UNREACHABLE();
}

QString AccountsPageModel::subtitle() const
{
    switch (m_filter.kind) {
    case Kind::All:
        return platform::wording()
            .accountsSummary.arg(m_sidebar.accountCount())
            .arg(m_store.providers().size() - m_sidebar.emptyGameCount());
    case Kind::Mains:
        return "The account each game launches by default.";
    case Kind::NeedsSignIn:
        return "These sessions expired. Sign in again to keep launching them.";
    case Kind::Game: {
        const auto main = m_store.mainAccount(gameId());
        return u"%1 accounts · main: %2"_s.arg(QString::number(m_store.accounts(gameId()).size()),
                                               main ? main->title() : u"none"_s);
    }
    }
    Q_UNREACHABLE();
}

QString AccountsPageModel::emptyText() const
{
    if (!m_search.isEmpty())
        return AccountsOverview::noMatchText(m_search);
    if (showsNeedsSignIn())
        return "Every session is valid.";
    if (showsMains())
        return "No main accounts set. Use … → Set as main on an account.";
    return "No accounts here yet.";
}

QColor AccountsPageModel::accent() const
{
    const AccountProvider *provider = m_store.provider(gameId());
    return provider ? provider->accent() : Theme::accent;
}

bool AccountsPageModel::canReorder() const
{
    return m_filter.kind == Kind::Game && m_store.sort() == AccountSort::Custom && m_search.isEmpty();
}

void AccountsPageModel::checkSessions()
{
    if (publish(this, m_checking, true, &AccountsPageModel::changed))
        detach(check(AccountsOverview::rows(m_store, m_filter, m_search), m_lifetime.token()));
}

void AccountsPageModel::addAccount()
{
    if (m_store.provider(gameId()))
        m_actions.signIn(gameId());
    else
        emit gameWanted();
}

void AccountsPageModel::pick(const QString &gameId)
{
    detach(signInShortly(gameId, m_lifetime.token()));
}

void AccountsPageModel::setFilter(const AccountFilter &filter)
{
    m_filter = filter;
    update();
}

Task<> AccountsPageModel::check(QList<Account> accounts, CancelToken cancel)
{
    m_checkFailure = co_await ::checkSessions(m_store, std::move(accounts), std::move(cancel));
    publish(this, m_checking, false, &AccountsPageModel::changed);
}

Task<> AccountsPageModel::signInShortly(QString gameId, CancelToken cancel)
{
    co_await m_clock.sleep(pauseAfterPick, cancel);
    m_actions.signIn(gameId);
}

void AccountsPageModel::update()
{
    QList<AccountEntry> entries;
    QList<QDateTime> used;
    for (const Account &account : AccountsOverview::rows(m_store, m_filter, m_search)) {
        entries << AccountEntry::of(account, m_store, m_clock.now());
        if (account.lastUsedAt)
            used << *account.lastUsedAt;
    }
    m_rows.setRows(entries);
    m_retimer.shows(used);
    emit changed();
}
