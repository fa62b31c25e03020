/*
 * Checks that an account store keeps its list, the saved file, the settings and the secrets in
 * step. Each test starts from a rig of its own and compares what the store reports with the bytes
 * on disk, with the secrets, or with a store reopened on the same folder. For refreshes a provider
 * holds its answer back, so a test can change an account between question and answer.
 */
#include "core/Files.h"
#include "support/Await.h"
#include "support/CoreRig.h"
#include "support/Scratch.h"

#include <QSignalSpy>

using Status = Account::Status;
using Call = MemorySecretStore::Call;

namespace {

/// Answers each refresh with what `change` makes of the account, once `mayAnswer` is set.
struct SlowProvider : AccountProvider {
    QString gameId() const override { return "game"; }
    QString gameName() const override { return "Game"; }
    QColor accent() const override { return {}; }
    QString signInView() const override { return {}; }

    Task<Account> refresh(Account account, QByteArray, CancelToken cancel) override
    {
        // Counted before the wait, so that `refreshAround` can tell that the provider has been
        // asked while its answer is still held.
        ++calls;
        co_await mayAnswer.wait(cancel);
        change(account);
        co_return account;
    }

    int calls = 0;
    Event mayAnswer;
    std::function<void(Account &)> change = [](Account &) {};
};

struct Rig : CoreRig {
    Account add(const QString &name, const QString &gameId = "game")
    {
        // The name serves as user ID and username alike, so adding the same name twice is the same
        // user signing in again.
        return awaited(store->add(makeAccount(gameId, name, name), "secret of " + name.toUtf8(), {}));
    }

    QString titles(const QString &query = {}) const
    {
        QStringList result;
        for (const Account &account : store->accounts("game", query))
            result << account.title();
        return result.join(' ');
    }

    /// Refreshes the account, and does `meanwhile` while the provider is being asked.
    void refreshAround(const Account &account, const std::function<void()> &meanwhile)
    {
        // A new event, as the last round left the old one set and the provider would answer at
        // once.
        provider.mayAnswer = {};
        const int calls = provider.calls;
        auto refresh = store->refresh(account.id, {});
        QVERIFY(eventually([&] { return provider.calls > calls; }));
        meanwhile();
        provider.mayAnswer.set();
        awaited(std::move(refresh));
    }

    // Declared before the store, which is given its address: members are destroyed in reverse, so
    // the provider outlives the store.
    SlowProvider provider;
    std::unique_ptr<AccountStore> store = openAccounts({&provider});
};

} // namespace

class AccountStoreTest : public QObject {
    Q_OBJECT

private slots:
    void readsAndWritesTheStoredForm()
    {
        const QByteArray stored = "[\n"
                                  "    {\n"
                                  "        \"addedAt\": \"2025-01-31T12:34:56Z\",\n"
                                  "        \"displayName\": \"\",\n"
                                  "        \"gameId\": \"game\",\n"
                                  "        \"id\": \"0A1B2C3D-0000-4000-8000-00000000ABCD\",\n"
                                  "        \"status\": \"expired\",\n"
                                  "        \"userId\": \"5000000000\",\n"
                                  "        \"username\": \"ada\"\n"
                                  "    }\n"
                                  "]\n";
        CoreRig rig;
        const QString path = rig.folder.filePath("accounts.json");
        // This file differs from the stored form in three ways: a lower-case end of the ID, an
        // `alias` of null and an unknown key. All are accepted, and gone after the update.
        writeFile(
            path,
            QByteArray(stored).replace("ABCD", "abcd").replace("\"gameId", "\"alias\":null,\"later\":1,\"gameId"));
        // The case of this ID differs from the file's, so it must be matched by value. The other
        // game's entry is no ID at all and mustn't disturb the lookup.
        rig.settings.set("mainAccounts", QVariantMap{{"game", "0a1b2c3d-0000-4000-8000-00000000abcd"}, {"other", "x"}});

        const auto store = rig.openAccounts();
        QCOMPARE(store->mainAccount("game")->title(), "ada");
        store->update(store->accounts().first());
        QCOMPARE(contentOf(path), stored);

        // An unknown key is tolerated but an unknown status isn't: the list comes up empty, and
        // the file's bytes are kept under another name.
        const QByteArray damaged = QByteArray(stored).replace("expired", "Expired");
        writeFile(path, damaged);
        QVERIFY(rig.openAccounts()->accounts().isEmpty());
        QVERIFY(!QFile::exists(path) && filesBelow(rig.folder.path()).values().contains(damaged));
    }

    void listsAreFilteredAndOrderedWithTheMainFirst()
    {
        Rig rig;
        const Account zoe = rig.add("zoe");
        rig.add("stranger", "other");
        const Account bob = rig.add("Bob10"), amy = rig.add("amy");
        rig.store->rename(amy.id, " \tbob2 ");

        // The number is a step and not an index, counted among the accounts of one game. From zoe,
        // Bob10, bob2, zoe goes one down past Bob10; bob2 is already last and stays.
        rig.store->move(zoe.id, 1);
        rig.store->move(amy.id, 1);
        QCOMPARE(rig.titles(), "Bob10 zoe bob2");
        QCOMPARE(rig.store->accounts()[1].username, "stranger");
        // The search ignores case and looks at usernames too, so it finds amy behind her alias.
        QCOMPARE(rig.titles("AM"), "bob2");

        rig.store->setSort(AccountSort::Name);
        // Names aren't ordered by the value of their numbers, or bob2 would come first.
        QCOMPARE(rig.titles(), "Bob10 bob2 zoe");
        rig.store->markUsed(amy.id);
        rig.store->setSort(AccountSort::LastUsed);
        QCOMPARE(rig.titles(), "bob2 Bob10 zoe");
        rig.store->setMain(zoe.id, "game");
        rig.store->setActive(bob.id, "game");

        // Main, active, sort order and time of use must survive reopening. The main account goes
        // ahead of the sort order: zoe was never marked as used, yet leads.
        rig.store = rig.openAccounts();
        QCOMPARE(rig.titles(), "zoe bob2 Bob10");
        QCOMPARE(rig.store->alts("game").size(), 2);
        QCOMPARE(rig.store->activeAccount("game")->id, bob.id);

        rig.store->remove(zoe.id);
        QVERIFY(rig.settings.textMap("mainAccounts").isEmpty());
        QVERIFY(!awaited(rig.store->secret(zoe.id, {})));
    }

    void oneUserKeepsOneRecord()
    {
        Rig rig;
        Account first = makeAccount("game", "7", "old");
        first.avatarURL = QUrl("https://example.com/a.png");
        first.alias = "Nick";
        first.status = Status::Expired;
        // Left unawaited, so that the second sign-in of the same user starts without waiting for
        // this one's result.
        auto overlapping = rig.store->add(first, "one", {});
        const Account stored = awaited(rig.store->add(makeAccount("game", "7", "new"), "two", {}));

        QCOMPARE(rig.store->accounts(), QList{stored});
        // The first sign-in's ID, alias and picture stay, while the username, status and secret
        // come from the second.
        QVERIFY(stored.id == first.id && stored.alias == first.alias && stored.avatarURL == first.avatarURL);
        QVERIFY(stored.username == "new" && stored.status == Status::Valid);
        QCOMPARE(awaited(rig.store->secret(first.id, {})), "two");
    }

    void aRecordThatCantBeSavedKeepsNoSecret()
    {
        Rig rig;
        const Account ada = rig.add("ada");
        const QSignalSpy reported(&rig.settings.failures(), &SaveFailures::failed);
        // Every save through a link to a folder that isn't there fails, as it does on a full disk.
        const QString file = rig.folder.filePath("accounts.json");
        QVERIFY(QFile::remove(file) && QFile::link(rig.folder.filePath("elsewhere/accounts.json"), file));

        const Account bob = makeAccount("game", "8", "bob");
        QCOMPARE(failureOf(rig.store->add(bob, "bob's", {})),
                 "Couldn't save accounts.json (No such file or directory).");
        rig.store->remove(ada.id);
        QCOMPARE(rig.store->accounts(), QList{ada});
        QVERIFY(!awaited(rig.store->secret(bob.id, {})));
        QCOMPARE(awaited(rig.store->secret(ada.id, {})), "secret of ada");
        // The add says so itself; the removal has nobody else to say it.
        QCOMPARE(reported.size(), 1);

        Files::makeFolder(rig.folder.filePath("elsewhere"));
        awaited(rig.store->add(bob, "bob's", {}));
        QCOMPARE(rig.openAccounts()->accounts(), (QList{ada, bob}));
    }

    void aRefreshKeepsWhatChangedMeanwhile()
    {
        Rig rig;
        const Account ada = rig.add("ada");
        const auto current = [&] { return *rig.store->account(ada.id); };

        rig.refreshAround(ada, [&] {
            QVERIFY(rig.store->refreshing().contains(ada.id));
            // Ada is already being refreshed, so this must pass her over. A second question would
            // wait for the event that is set only after `meanwhile`.
            awaited(rig.store->refreshAll("game", {}));
            rig.store->setStatus(ada.id, Status::Expired);
        });
        QCOMPARE(rig.provider.calls, 1);
        QCOMPARE(current().status, Status::Expired);

        rig.add("ada");
        rig.provider.change = [](Account &account) {
            account.status = Status::Expired;
            account.displayName = "Ada L";
        };
        // The answer Expired is about the secret from before the new sign-in, so it mustn't mark
        // the new one.
        rig.refreshAround(ada, [&] { rig.add("ada"); });
        QCOMPARE(current().status, Status::Valid);

        // A rename leaves the secret alone, so here the answer counts and is merged with the new
        // alias.
        rig.refreshAround(ada, [&] { rig.store->rename(ada.id, "Nick"); });
        QVERIFY(current().status == Status::Expired && current().displayName == "Ada L" && current().alias == "Nick");

        rig.refreshAround(ada, [&] { rig.store->remove(ada.id); });
        QVERIFY(rig.store->accounts().isEmpty() && rig.store->refreshing().isEmpty());
    }

    void onlyAMissingSecretMeansExpired()
    {
        Rig rig;
        const Account ada = rig.add("ada");
        // The rig's own keychain has already been used by `add`. This one has still to read the
        // vault, so a refused read reaches it.
        KeychainStore unopened(rig.secrets);
        AccountStore store(rig.folder.path(), rig.settings, unopened, rig.clock, {&rig.provider});

        // A refused read says nothing about the secret: the account stays as it was, and a new one
        // is turned away.
        rig.secrets.refuse({Call::Read});
        awaited(store.refresh(ada.id, {}));
        QVERIFY(failureOf(store.add(makeAccount("game", "8", "bob"), "x", {})).contains("locked"));
        QCOMPARE(store.accounts(), QList{ada});

        rig.secrets.refuse({});
        // Only the secret goes, and the record stays. The refresh then marks it Expired without
        // asking the provider.
        unopened.remove(ada.id);
        awaited(store.refresh(ada.id, {}));
        QCOMPARE(store.account(ada.id)->status, Status::Expired);
        QCOMPARE(rig.provider.calls, 0);
    }
};

QTEST_GUILESS_MAIN(AccountStoreTest)
#include "AccountStoreTest.moc"
