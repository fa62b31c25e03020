/*
 * Runs the secret store from makeNative() against the session's keyring and checks that items are
 * kept by service and account, and that a locked keyring raises Failure. Both slots share one
 * store, and the second leaves the keyring locked, so their order matters.
 */
#include "platform/Platform.h"

#include <QProcess>
#include <QTest>

using namespace platform;

class KeyringTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SecretStore> m_secrets = makeNative().secrets;

private slots:
    void keepsItemsApartAndByteForByte()
    {
        // The length is needed, as the text starts with a zero byte: three bytes and the eight of
        // " secret\n" make 11. \xff is never valid UTF-8, so a detour through text would show.
        const QByteArray binary("\0\xff\xfe secret\n", 11);
        QVERIFY(!m_secrets->read("one", "vault"));
        m_secrets->write("one", "vault", "Label", "old");
        m_secrets->write("one", "vault", "Label", binary);
        m_secrets->write("one", "empty", "Label", {});
        m_secrets->write("two", "vault", "Label", "other");

        // A second store has to find the value in the keyring, not in anything that m_secrets
        // might remember.
        QCOMPARE(makeNative().secrets->read("one", "vault"), binary);
        QCOMPARE(m_secrets->read("one", "empty"), QByteArray());
        QStringList accounts = m_secrets->accounts("one");
        accounts.sort();
        QCOMPARE(accounts, (QStringList{"empty", "vault"}));

        m_secrets->remove("one", "vault");
        // Removing what is already gone is no error.
        m_secrets->remove("one", "vault");
        QVERIFY(!m_secrets->read("one", "vault"));
        QCOMPARE(m_secrets->read("two", "vault"), "other");
    }

    // Last: nothing here can unlock the keyring again.
    void lockedIsNeverMistakenForEmpty()
    {
        m_secrets->write("three", "vault", "Label", "secret");
        // --print-reply makes dbus-send wait for the answer, so the lock request has been dealt
        // with before the reads.
        QCOMPARE(QProcess::execute("dbus-send", {"--session", "--print-reply", "--dest=org.freedesktop.secrets",
                                                 "/org/freedesktop/secrets", "org.freedesktop.Secret.Service.Lock",
                                                 "array:objpath:/org/freedesktop/secrets/collection/login"}),
                 0);
        QVERIFY_THROWS_EXCEPTION(SecretStore::Failure, m_secrets->read("three", "vault"));
        QVERIFY_THROWS_EXCEPTION(SecretStore::Failure, m_secrets->read("three", "unknown"));
        QVERIFY_THROWS_EXCEPTION(SecretStore::Failure, m_secrets->accounts("three"));
        QVERIFY_THROWS_EXCEPTION(SecretStore::Failure, m_secrets->write("three", "vault", "Label", "new"));
        QVERIFY_THROWS_EXCEPTION(SecretStore::Failure, m_secrets->remove("three", "vault"));
    }
};

QTEST_GUILESS_MAIN(KeyringTest)
#include "KeyringTest.moc"
