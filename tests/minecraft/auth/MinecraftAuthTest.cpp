#include "minecraft/auth/MinecraftAccountProvider.h"
#include "standins/microsoft/MicrosoftStandIn.h"
#include "support/Await.h"
#include "support/CoreRig.h"
#include "support/Scratch.h"

#include <QJsonDocument>

using Status = Account::Status;

namespace {

constexpr auto tokenPath = "/consumers/oauth2/v2.0/token";
constexpr auto expiredText = "Session expired. Sign in again.";

Reply oauthError(const QString &code)
{
    return Reply::json(QJsonObject{{"error", code}}, 400);
}

struct Rig : CoreRig {
    Rig()
    {
        microsoft.attach(endpoints);
        settings.set("minecraftClientID", QString(" ") + MicrosoftStandIn::clientId + '\n');
    }

    Task<MCSession> signIn()
    {
        const DeviceCode code = co_await auth.microsoft().startDeviceCode({});
        co_return co_await auth.session(co_await auth.microsoft().pollToken(code, {}), {});
    }

    /// A Microsoft account, stored under an older name than its profile has.
    QUuid addPlayer(int secondsLeft = 0)
    {
        const MCSession session{.kind = MCSession::Kind::Msa,
                                .uuid = MicrosoftStandIn::uuidOf("Wren"),
                                .name = "OldName",
                                .accessToken = "stored",
                                .expiresAt = clock.now().addSecs(secondsLeft),
                                .refreshToken = microsoft.enroll({"Wren"})};
        return awaited(accounts->add(provider.account(session), session.toSecret(), {})).id;
    }

    QString storedToken(const QUuid &id)
    {
        const auto secret = awaited(accounts->secret(id, {}));
        return secret ? MCSession::fromSecret(*secret).value().accessToken : "(none)";
    }

    MicrosoftStandIn microsoft;
    MinecraftAuth auth{http, endpoints, settings, clock};
    MinecraftAccountProvider provider{auth, keychain, endpoints, clock};
    std::unique_ptr<AccountStore> accounts = openAccounts({&provider});
};

} // namespace

class MinecraftAuthTest : public QObject {
    Q_OBJECT

private slots:
    void sessionsKeepTheirStoredForm()
    {
        const MCSession offline = MCSession::offline("abc");
        QJsonObject json{{"kind", "offline"},
                         {"uuid", "3d5cec06bd1531fa982f5dac8c06f1c7"},
                         {"name", "abc"},
                         {"accessToken", "0"},
                         {"expiresAt", 63113904000.0}};
        QCOMPARE(QJsonDocument::fromJson(offline.toSecret()).object(), json);

        json.insert("refreshToken", QJsonValue::Null);
        QCOMPARE(MCSession::fromSecret(QJsonDocument(json).toJson()), offline);
        json.insert("expiresAt", 0.5);
        QCOMPARE(MCSession::fromSecret(QJsonDocument(json).toJson())->expiresAt.toMSecsSinceEpoch(), 978307200500);
        json.insert("kind", "MSA");
        QVERIFY(!MCSession::fromSecret(QJsonDocument(json).toJson()));
    }

    void offlinePlayersAreKnownByNameInAnyCase()
    {
        for (const QString name : {"abc", "__1", "ABCDEFGHijklmnop"})
            QVERIFY2(isValidOfflineName(name), qPrintable(name));
        for (const QString name : {"ab", "ABCDEFGHijklmnopq", "abc ", "a-b", "abé", "abc\n"})
            QVERIFY2(!isValidOfflineName(name), qPrintable(name));

        Rig rig;
        const MCSession session = MCSession::offline("Moss");
        const Account account = awaited(rig.accounts->add(rig.provider.account(session), session.toSecret(), {}));
        QCOMPARE(account.userId, "offline:moss");
        QCOMPARE(account.title(), "Moss (offline)");
        QCOMPARE(account.avatarURL, rig.microsoft.server.url("/avatar/" + session.uuid + "/64"));
        QCOMPARE(awaited(rig.provider.freshSession(*rig.accounts, account.id, {})), session);
        QCOMPARE(awaited(rig.provider.refresh(account, session.toSecret(), {})).status, Status::Valid);
        QVERIFY(rig.microsoft.server.requests().isEmpty());
    }

    void signsInAfterPendingAndSlowDown()
    {
        Rig rig;
        rig.microsoft.server.interfere(tokenPath, oauthError("slow_down"), 2);
        rig.microsoft.approveEventually({"Wren"});

        const MCSession session = awaited(rig.signIn());
        QCOMPARE(rig.clock.pauses(), (QList<Duration>{2s, 7s, 12s, 12s, 12s, 12s}));
        QCOMPARE(session.name, "Wren");
        QCOMPARE(session.uuid, MicrosoftStandIn::uuidOf("Wren"));
        QCOMPARE(session.xuid, "2535400000000001");
        QCOMPARE(session.expiresAt, rig.clock.now().addDays(1));
        QVERIFY(session.accessToken.startsWith("minecraft"));

        const Account account = awaited(rig.accounts->add(rig.provider.account(session), session.toSecret(), {}));
        awaited(rig.accounts->refresh(account.id, {}));
        const QByteArray written =
            filesBelow(rig.folder.path()).values().join() + messagesIn(rig.log).join(' ').toUtf8();
        QVERIFY(written.contains("Wren"));
        for (const QString &token : rig.microsoft.issuedTokens())
            QVERIFY2(!written.contains(token.right(33).chopped(1).toUtf8()), qPrintable(token));
    }

    void explainsARefusal_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("text");
        const auto row = [](const char *name, const QString &path, const Reply &reply, const QString &text) {
            QTest::newRow(name) << path << reply << text;
        };
        const auto xboxError = [](qint64 code) { return Reply::json(QJsonObject{{"XErr", code}}, 401); };
        const auto codeAt = [](const QString &page) {
            return Reply::json(
                QJsonObject{{"device_code", "d"}, {"user_code", "u"}, {"verification_uri", page}, {"expires_in", 9}});
        };

        row("described", "/consumers", Reply::json(QJsonObject{{"error_description", "No.\r\nTrace"}}, 400), "No.");
        row("a file as the page", "/consumers", codeAt("file:///bin/sh"), "an https address");
        row("a plain http page", "/consumers", codeAt("http://example.com/link"), "an https address");
        row("declined", tokenPath, oauthError("authorization_declined"), "Sign-in was cancelled.");
        row("code expired", tokenPath, oauthError("expired_token"), "The sign-in code expired.");
        row("not JSON", tokenPath, {.status = 400, .body = "<html>"}, "Microsoft sign-in failed (400).");
        row("no user token", "/user", {}, "Xbox Live sign-in failed.");
        row("no code", "/xsts", {.status = 401}, "Xbox Live sign-in failed (401).");
        row("no claims", "/xsts", Reply::json(QJsonObject{{"Token", "t"}}), "Xbox Live sign-in failed.");
        row("no Xbox profile", "/xsts", xboxError(2148916233), "has no Xbox profile");
        row("child", "/xsts", xboxError(2148916238), "This is a child account.");
        row("another code", "/xsts", xboxError(2148916235), "Xbox Live refused sign-in (2148916235).");
        row("unapproved", "/authentication", {.status = 403, .body = "Invalid App Registration"}, "hasn't approved");
        row("forbidden", "/authentication", {.status = 403}, "Minecraft sign-in failed (403).");
        row("no game token", "/authentication", Reply::json(QJsonArray()), "Minecraft sign-in failed.");
        row("not owned", "/minecraft", {.status = 404}, "doesn't own Minecraft");
        row("profile down", "/minecraft", {.status = 500}, "Profile lookup failed (500).");
    }

    void explainsARefusal()
    {
        QFETCH(QString, path);
        QFETCH(Reply, reply);
        QFETCH(QString, text);
        Rig rig;
        rig.microsoft.approve({"Wren"});
        rig.microsoft.server.interfere(path, reply);
        const QString failure = failureOf(rig.signIn());
        QVERIFY2(failure.contains(text), qPrintable(failure));
    }

    void pollingEndsWithTheCode()
    {
        Rig rig;
        DeviceCode code = awaited(rig.auth.microsoft().startDeviceCode({}));
        code.expiresIn = 3s;
        code.interval = 0s;
        QCOMPARE(failureOf(rig.auth.microsoft().pollToken(code, {})), "The sign-in code expired. Start again.");
        QCOMPARE(rig.clock.pauses(), (QList<Duration>{1s, 1s, 1s}));

        rig.settings.set("minecraftClientID", " \n");
        rig.microsoft.server.forgetRequests();
        QVERIFY(failureOf(rig.signIn()).startsWith("Set a Microsoft (Azure) client ID"));
        QVERIFY(rig.microsoft.server.requests().isEmpty());
    }

    void aCheckRenewsTheSessionAndTheName()
    {
        Rig rig;
        const QUuid id = rig.addPlayer(86400);
        const auto before = MCSession::fromSecret(*awaited(rig.accounts->secret(id, {})));
        rig.microsoft.approve({"Wren"});
        const MSToken token =
            awaited(rig.auth.microsoft().pollToken(awaited(rig.auth.microsoft().startDeviceCode({})), {}));
        // A grant without a refresh token leaves the stored one in use.
        rig.microsoft.server.interfere(
            tokenPath, Reply::json(QJsonObject{{"access_token", token.accessToken}, {"expires_in", 1}}));

        awaited(rig.accounts->refresh(id, {}));
        QCOMPARE(rig.accounts->account(id)->username, "Wren");
        const auto after = MCSession::fromSecret(*awaited(rig.accounts->secret(id, {})));
        QVERIFY(after->accessToken.startsWith("minecraft"));
        QCOMPARE(after->refreshToken, before->refreshToken);
    }

    void onlyARefusalExpiresAnAccount()
    {
        Rig rig;
        const QUuid id = rig.addPlayer();
        const Account stored = *rig.accounts->account(id);
        const QByteArray secret = *awaited(rig.accounts->secret(id, {}));
        const auto checking = [&](const QByteArray &bytes) { return rig.provider.refresh(stored, bytes, {}); };
        const auto checked = [&](const QByteArray &bytes) { return awaited(checking(bytes)); };

        rig.microsoft.server.interfere(tokenPath, {.status = 500}, 2);
        QCOMPARE(failureOf(checking(secret)), "Token refresh failed (500).");
        QCOMPARE(failureOf(rig.provider.freshSession(*rig.accounts, id, {})), "Token refresh failed (500).");
        QCOMPARE(rig.accounts->account(id), stored);

        QCOMPARE(checked("{}").status, Status::Expired);
        rig.microsoft.enroll({.name = "Wren", .ownsGame = false});
        QCOMPARE(checked(secret).status, Status::Expired);

        rig.microsoft.revokeRefreshTokens();
        QCOMPARE(failureOf(rig.provider.freshSession(*rig.accounts, id, {})), expiredText);
        QCOMPARE(rig.accounts->account(id)->status, Status::Expired);
    }

    void aLaunchRenewsOnlyASessionThatIsAboutToExpire()
    {
        Rig rig;
        QCOMPARE(awaited(rig.provider.freshSession(*rig.accounts, rig.addPlayer(301), {})).accessToken, "stored");
        QVERIFY(rig.microsoft.server.requests().isEmpty());

        const QUuid id = rig.addPlayer(299);
        const MCSession renewed = awaited(rig.provider.freshSession(*rig.accounts, id, {}));
        QVERIFY(renewed.accessToken.startsWith("minecraft"));
        QCOMPARE(rig.storedToken(id), renewed.accessToken);
    }

    void aLateRenewalUndoesNeitherARemovalNorANewSignIn()
    {
        Rig rig;
        const auto renewAround = [&](const QUuid &id, const std::function<void()> &change) {
            rig.microsoft.server.hold(tokenPath);
            Task<MCSession> renewal = rig.provider.freshSession(*rig.accounts, id, {});
            if (eventually([&] { return rig.microsoft.server.heldCount() == 1; }))
                change();
            rig.microsoft.server.release();
            return failureOf(std::move(renewal));
        };

        const QUuid id = rig.addPlayer();
        QCOMPARE(renewAround(id, [&] { rig.addPlayer(1); }), "");
        QCOMPARE(rig.storedToken(id), "stored");

        rig.microsoft.revokeRefreshTokens();
        QCOMPARE(renewAround(id, [&] { rig.addPlayer(2); }), expiredText);
        QCOMPARE(rig.accounts->account(id)->status, Status::Valid);

        QCOMPARE(renewAround(id, [&] { rig.accounts->remove(id); }), "");
        QCOMPARE(rig.storedToken(id), "(none)");
    }

    void aFailedVaultWriteIsLoggedAndTheLaunchGoesOn()
    {
        Rig rig;
        const QUuid id = rig.addPlayer();
        rig.secrets.refuse({MemorySecretStore::Call::Write});
        QCOMPARE(awaited(rig.provider.freshSession(*rig.accounts, id, {})).name, "Wren");
        QCOMPARE(rig.storedToken(id), "stored");
        QCOMPARE(messagesIn(rig.log).filter("Couldn't store the renewed Minecraft session").size(), 1);
    }
};

QTEST_GUILESS_MAIN(MinecraftAuthTest)
#include "MinecraftAuthTest.moc"
