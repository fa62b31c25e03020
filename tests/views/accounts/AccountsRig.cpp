/*
 * Builds the accounts views over a store in a scratch folder and reads them back by what is drawn.
 * Tests add accounts straight to the store, then choose menu entries and sign in through the
 * window, and lists() waits for the rows to settle.
 */
#include "views/accounts/AccountsRig.h"

AccountsRig::AccountsRig(Keyring keyring)
    : keychain(keyring == Keyring::System ? *platform.secrets : core.secrets)
{
    registry.add(roblox.signInView(), "Sample.SignInView", &roblox);
    registry.add(minecraft.signInView(), "Sample.SignInView", &minecraft);
    registry.add("manage", "Sample.ManageView", &roblox);
}

Account AccountsRig::add(const QString &gameId, const QString &username, Account::Status status)
{
    // The clock moves first, so no two accounts share a time of adding and sorting by it has one
    // outcome.
    core.clock.advance(1min);
    Account account = makeAccount(gameId, username, username);
    account.addedAt = core.clock.now();
    account.status = status;
    return awaited(store.add(account, "secret", {}));
}

QString AccountsRig::listed() const
{
    // Keyed by height in the scene, as the item tree need not be in drawing order. "@steve · used
    // 2 hours ago" is cut to "steve".
    QMultiMap<qreal, QString> byPlace;
    for (const QQuickItem *item : ItemFinder::visibleItems(ui.window(), false)) {
        const QString text = item->property("text").toString();
        if (item->inherits("QQuickText") && text.startsWith('@'))
            byPlace.insert(item->mapToScene({}).y(), text.mid(1).section(" · ", 0, 0));
    }
    return byPlace.values().join(' ');
}

bool AccountsRig::lists(const QString &usernames) const
{
    if (eventually([&] { return listed() == usernames; }, 30s))
        return true;
    qInfo() << "Listed:" << listed();
    return false;
}

void AccountsRig::choose(const QString &title, const QString &entry)
{
    ui.click({"accountMenu", title});
    ui.click(entry);
}

QString AccountsRig::menuOf(const QString &title)
{
    ui.click({"accountMenu", title});
    QStringList entries;
    if (ui.sees("Remove…")) {
        // The entries are the visible buttons beside "Remove…", the one entry looked for in any
        // account's menu.
        for (const QQuickItem *entry : ui.find("Remove…")->parentItem()->childItems()) {
            if (entry->isVisible() && entry->inherits("QQuickAbstractButton"))
                entries << entry->property("text").toString();
        }
    }
    ui.press(Qt::Key_Escape);
    return entries.join(", ");
}

void AccountsRig::signIn(const QString &gameName, const QString &username)
{
    QVERIFY(ui.sees(gameName + " user"));
    ui.type(username);
    ui.press(Qt::Key_Return);
    QVERIFY(ui.lacks(gameName + " user"));
}
