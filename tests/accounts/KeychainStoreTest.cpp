/*
 * Checks how the secrets of all accounts are kept in one item, the vault, and what happens when it
 * can't be read or written. One test goes through the system's real keyring; the others use the
 * rig's store, which refuses chosen calls on demand, and look at its items directly.
 */
#include "core/Stored.h"
#include "platform/Platform.h"
#include "support/Await.h"
#include "support/CoreRig.h"
#include "support/Scratch.h"

using Call = MemorySecretStore::Call;

namespace {
// The tests plant and read items under this name themselves, so it must be the one that
// `KeychainStore` uses.
const QString service = "com.tov.launcher.accounts";
}

class KeychainStoreTest : public QObject {
    Q_OBJECT

private slots:
    void secretsSurviveARestartInTheRealKeyringAndNowhereElse()
    {
        CoreRig rig;
        const QByteArray secret = "the-session-cookie-of-ada";
        const Account ada = makeAccount("game", "1", "ada"), bob = makeAccount("game", "2", "bob");
        // Each run builds everything anew and destroys it at the end, like a start and a quit.
        // Only the folder, the settings and the keyring last from one run to the next.
        const auto run = [&](const std::function<void(AccountStore &)> &steps) {
            const platform::Platform platform = platform::makeNative();
            KeychainStore keychain(*platform.secrets);
            AccountStore store(rig.folder.path(), rig.settings, keychain, rig.clock, {});
            steps(store);
        };

        run([&](AccountStore &store) {
            awaited(store.add(ada, secret, {}));
            awaited(store.add(bob, "other", {}));
            store.remove(bob.id); // The program quits at once.
        });
        run([&](AccountStore &store) {
            QCOMPARE(store.accounts(), QList{ada});
            QCOMPARE(awaited(store.secretOrThrow(ada.id, {})), secret);
            QVERIFY(!awaited(store.secretOrThrow(bob.id, {})));
        });

        const QByteArray written =
            (filesBelow(rig.folder.path()).values() + filesBelow(QDir::homePath()).values()).join()
            + rig.log.exportText({}, {}).toUtf8();
        QVERIFY(!written.contains(secret) && !written.contains(secret.toBase64()));
    }

    void olderItemsAreCarriedOverOnlyWhenAllCanBeRead()
    {
        CoreRig rig;
        const QUuid id = QUuid::createUuid();
        rig.secrets.write(service, id.toString(QUuid::WithoutBraces), {}, "old");
        rig.secrets.write(service, "vault-unreadable-1", {}, "junk");

        // While the older items can't be listed, even a write must fail: a vault begun without
        // them would leave their secrets behind.
        rig.secrets.refuse({Call::List});
        QVERIFY(failureOf(rig.keychain.set("new", QUuid::createUuid(), {})).contains("locked"));
        QCOMPARE(messagesIn(rig.log), QStringList{"Vault read failed: -25308"});

        rig.secrets.refuse({});
        QCOMPARE(awaited(rig.keychain.get(id, {})), "old");
        QCOMPARE(rig.secrets.accounts(service), (QStringList{"vault", "vault-unreadable-1"}));
        // The vault is a JSON object from account ID to secret in Base64: "old" becomes "b2xk".
        QCOMPARE(*rig.secrets.read(service, "vault"), "{\"" + Stored::uuidText(id).toLatin1() + "\":\"b2xk\"}");
    }

    void anUnreadableVaultIsSavedAsideFirst()
    {
        CoreRig rig;
        const QByteArray damaged = R"({"A":"not base64!"})";
        const QUuid id = QUuid::createUuid();
        rig.secrets.write(service, "vault", {}, damaged);

        // The damaged vault can't be copied aside now, so the read fails instead of starting empty
        // and losing it.
        rig.secrets.refuse({Call::Write});
        QVERIFY(!failureOf(rig.keychain.get(id, {})).isEmpty());
        rig.secrets.refuse({});
        awaited(rig.keychain.set("new", id, {}));

        const QString aside = rig.secrets.accounts(service).last();
        QCOMPARE(rig.secrets.read(service, aside), damaged);
        QCOMPARE(messagesIn(rig.log).last(), "Vault unreadable; saved as " + aside + ", starting empty");
    }

    void aFailedOrLateWriteChangesNothing()
    {
        CoreRig rig;
        const QUuid id = QUuid::createUuid();
        awaited(rig.keychain.set("first", id, {}));
        rig.secrets.refuse({Call::Write});
        QVERIFY(!failureOf(rig.keychain.set("lost", id, {})).isEmpty());
        rig.secrets.refuse({});

        // This succeeds only if the present secret is still "first", which shows that the failed
        // write changed nothing. The next call names a secret that is no longer current, and the
        // last one an account without any, so neither writes.
        QVERIFY(awaited(rig.keychain.replace("first", "renewed", id, {})));
        QVERIFY(!awaited(rig.keychain.replace("first", "stale", id, {})));
        rig.keychain.remove(id);
        QVERIFY(!awaited(rig.keychain.replace("renewed", "revived", id, {})));
        QVERIFY(!awaited(rig.keychain.get(id, {})));
    }
};

QTEST_GUILESS_MAIN(KeychainStoreTest)
#include "KeychainStoreTest.moc"
