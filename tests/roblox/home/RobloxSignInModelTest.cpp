/*
 * Hands cookies to the sign-in model as a browser page would and checks which of them lead to an
 * account. An accepted cookie starts a check that fetches the profile and then the picture, and
 * success is reported through a signal that the rig collects. Retries are driven by a test clock,
 * so no test has to sit them out. The last test covers the provider that refreshes an account
 * already stored.
 */
#include "roblox/home/RobloxSignInModel.h"

#include "roblox/home/RobloxAccountProvider.h"
#include "roblox/web/RobloxWebRig.h"

using Phase = RobloxSignInModel::Phase;

namespace {

QNetworkCookie sessionCookie(const QString &value, const QString &domain = "127.0.0.1")
{
    QNetworkCookie cookie(".ROBLOSECURITY", value.toUtf8());
    cookie.setDomain(domain);
    return cookie;
}

// Stands in for the profile check and fails without touching the network. The co_return is
// unreachable, but it makes this a coroutine, so the error ends up in the task instead of being
// thrown at the caller.
Task<RobloxAuth::Profile> offline(QString, CancelToken)
{
    throw HttpError(HttpError::Code::Offline);
    co_return {};
}

struct Rig : RobloxWebRig {
    Rig()
    {
        QObject::connect(&model, &RobloxSignInModel::succeeded, [this](const SignIn &signIn) { signIns << signIn; });
    }

    // Declared before the model, so the list outlives it and the signal handler can't write to a
    // destroyed list.
    QList<SignIn> signIns;
    RobloxSignInModel model{http, endpoints, clock};
};

} // namespace

class RobloxSignInModelTest : public QObject {
    Q_OBJECT

private slots:
    void turnsASignedInCookieIntoOneAccount()
    {
        Rig rig;
        rig.model.setOpen(true);
        // The session belongs to no user. The model goes back to browsing without a pause, because
        // a refused session, unlike a lost connection, isn't worth a retry.
        rig.model.cookieAdded(sessionCookie("guest"));
        QCOMPARE(rig.model.phase(), Phase::Verifying);
        QVERIFY(eventually([&] { return rig.model.phase() == Phase::Browsing; }));
        QVERIFY(rig.clock.pauses().isEmpty());

        rig.model.cookieAdded(sessionCookie(rig.alice.cookie));
        // Neither a cookie of another name during the check nor another user's session after the
        // success starts a check. That leaves two attempts: the guest's and Alice's.
        rig.model.cookieAdded(QNetworkCookie("tracker", "1"));
        QVERIFY(eventually([&] { return !rig.signIns.isEmpty(); }));
        rig.model.cookieAdded(sessionCookie(rig.bob.cookie));
        QCOMPARE(rig.model.attempts(), 2);

        const auto [account, secret] = rig.signIns.first();
        QCOMPARE(secret, rig.alice.cookie.toUtf8());
        // The id is new for each account, so the comparison below takes it from the result itself
        // and would accept a null one.
        QVERIFY(!account.id.isNull());
        QCOMPARE(account, (Account{.id = account.id,
                                   .gameId = "roblox",
                                   .userId = "5000000000",
                                   .username = "alice",
                                   .displayName = "Alice",
                                   .avatarURL = rig.roblox.headshotURL(rig.aliceId),
                                   .addedAt = rig.clock.now(),
                                   .lastCheckedAt = rig.clock.now(),
                                   .status = Account::Status::Valid}));
    }

    void takesOnlyTheSitesOwnCookie()
    {
        CoreRig core;
        const Endpoints real;
        // Each cookie gets a model of its own, so the count of attempts starts from zero and tells
        // about this cookie alone.
        const auto isTaken = [&](const QNetworkCookie &cookie) {
            RobloxSignInModel model(core.http, real, core.clock, offline, 4s);
            model.cookieAdded(cookie);
            return model.attempts() > 0;
        };
        for (const char *domain : {".roblox.com", "roblox.com", "www.roblox.com"})
            QVERIFY2(isTaken(sessionCookie("c", domain)), domain);
        // These only resemble the site: a bare suffix, a longer name with the same ending, and a
        // foreign domain that begins with the site's name.
        for (const char *domain : {"", ".com", ".notroblox.com", "roblox.com.example.org"})
            QVERIFY2(!isTaken(sessionCookie("c", domain)), domain);
        QVERIFY(!isTaken(sessionCookie("", ".roblox.com")));
    }

    void retriesFiveTimesWhileTheSheetIsOpen()
    {
        for (const bool isOpen : {true, false}) {
            CoreRig core(TestClock::Mode::Manual);
            RobloxSignInModel model(core.http, core.endpoints, core.clock, offline, 4s);
            model.setOpen(isOpen);
            model.cookieAdded(sessionCookie("c"));
            core.clock.advance(1min);
            // While the sheet is open, that is the first try and five retries. Closed, the model
            // leaves it at the first.
            QCOMPARE(model.attempts(), isOpen ? 6 : 1);
            QCOMPARE(model.failure(), "The internet connection appears to be offline.");
            if (!isOpen)
                continue;

            // A further cookie is tried once, which makes seven. The five retries are used up and
            // don't start over with it.
            model.cookieAdded(sessionCookie("another"));
            core.clock.advance(1min);
            QCOMPARE(model.attempts(), 7);
        }
    }

    void reportsNothingAfterCancel()
    {
        // The check asks these two services in turn. Held at the second, it already knows the
        // profile and lacks just the picture, and even then cancel() must keep the account from
        // being reported.
        for (const Service service : {Service::RobloxUsers, Service::RobloxThumbnails}) {
            Rig rig;
            StandInServer &server = rig.roblox.server(service);
            server.hold("/");
            rig.model.cookieAdded(sessionCookie(rig.alice.cookie));
            QVERIFY(eventually([&] { return server.heldCount() == 1; }));
            rig.model.cancel();
            server.release();

            // The same two calls, started later: a check that ran on would have ended before them.
            awaited(rig.web.auth.profile(rig.alice.cookie, {}));
            awaited(rig.web.auth.avatar("2", {}));
            QVERIFY(rig.signIns.isEmpty());
        }
    }

    void refreshesAStoredAccount()
    {
        RobloxWebRig rig;
        RobloxAccountProvider provider(rig.web.auth, rig.clock);
        Account stored = makeAccount("roblox", "5000000000", "old name");
        stored.avatarURL = QUrl("https://example.org/old.png");
        stored.status = Account::Status::Unknown;
        // Each call starts from `stored`, which keeps its old name and picture, so what one
        // refresh returns can't hide a failure of the next.
        const auto refreshing = [&] { return provider.refresh(stored, rig.alice.cookie.toUtf8(), {}); };
        const auto refreshed = [&] { return awaited(refreshing()); };

        // The service couldn't say.
        rig.answer(Service::RobloxUsers, "/", "", 500);
        // A server error is thrown and says nothing about the session. The prepared answer is used
        // up by then, so the next refresh succeeds.
        QCOMPARE(failureOf(refreshing()), "Roblox returned HTTP 500.");
        QCOMPARE(refreshed().avatarURL, rig.roblox.headshotURL(rig.aliceId));

        // The picture is optional: without it, the account is still valid and gets its new name,
        // and the old picture stays.
        rig.answer(Service::RobloxThumbnails, "/", "", 500);
        const Account valid = refreshed();
        QCOMPARE(valid.status, Account::Status::Valid);
        QCOMPARE(valid.username, "alice");
        QCOMPARE(valid.avatarURL, stored.avatarURL);

        // An expired session is a result, not an error. The stored name and picture are kept,
        // while the status and the time of the check change.
        rig.roblox.expire(rig.aliceId);
        Account expired = stored;
        expired.status = Account::Status::Expired;
        expired.lastCheckedAt = rig.clock.now();
        QCOMPARE(refreshed(), expired);
    }
};

QTEST_GUILESS_MAIN(RobloxSignInModelTest)
#include "RobloxSignInModelTest.moc"
