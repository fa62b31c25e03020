/*
 * Fills the library home's cards with rows that each carry a list of labelled facts. A change of
 * game state rebuilds the rows from the library, while a refresh or an account change only works
 * out the facts again. Both ways end in the same step, which replaces the model's rows.
 */
#include "views/shell/LibraryModel.h"

#include "roblox/web/Roblox.h"

namespace {

QVariant fact(const QString &label, const QString &value)
{
    return QVariantMap{{"label", label}, {"value", value}};
}

} // namespace

LibraryModel::LibraryModel(const ShellServices &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
    const auto updateAll = [this] { show(GameRow::all(m_services.library)); };
    // Starts from the rows on show, so their installed and running flags stay as the last full
    // update left them.
    const auto updateStats = [this] { show(m_cards.rows()); };
    connect(&services.library, &GameLibrary::statesChanged, this, updateAll);
    // A second window of a running game changes no state, but it does change the count.
    connect(&services.library, &GameLibrary::refreshed, this, updateStats);
    connect(&services.accounts, &AccountStore::changed, this, updateStats);
    updateAll();
}

// Takes the list by value because it writes the facts into the rows before handing them on.
void LibraryModel::show(QList<GameRow> rows)
{
    for (GameRow &row : rows)
        row.stats = stats(row);
    m_cards.setRows(rows);
}

QVariantList LibraryModel::stats(const GameRow &row) const
{
    if (row.gameId != Roblox::gameId)
        return {fact("Developer", row.game.developer), fact("Status", row.installed ? "Installed" : "Not installed")};

    const auto isWindow = [](const platform::RunningApplication &application) {
        return application.regular && application.bundleId == Roblox::bundleId;
    };
    // Each regular process with the game's bundle id counts as one window. The row came from the
    // library, so its id is expected to be found there.
    const auto windows = std::ranges::count_if(m_services.library.game(row.gameId)->runningApplications(), isWindow);
    const std::optional<Account> main = m_services.accounts.mainAccount(row.gameId);
    return {
        fact("Windows", QString::number(windows)),
        fact("Accounts", QString::number(m_services.accounts.accounts(row.gameId).size())),
        fact("Main", main ? main->title() : "None"),
        fact("Version", m_services.robloxPaths.version().value_or("—")),
    };
}
