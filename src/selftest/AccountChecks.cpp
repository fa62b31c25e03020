#include "roblox/home/RobloxSignInModel.h"
#include "selftest/Checks.h"

using namespace Qt::StringLiterals;

namespace SelfTest {
namespace {

struct Player {
    QString title;
    QString userId;
    QString cookie;
};

Task<RobloxAuth::Profile> offlineProfileCheck(QString, CancelToken)
{
    co_await std::suspend_never();
    throw HttpError(HttpError::Code::Offline);
}

/// The number of checks that a sign-in makes of a cookie while each of them fails.
Task<int> failingSignIn(Setup &setup, bool open)
{
    RobloxSignInModel model(setup.http, setup.endpoints, setup.clock, offlineProfileCheck, 30ms);
    model.setOpen(open);
    QNetworkCookie cookie(RobloxAuth::cookieName, "fake");
    cookie.setDomain(model.cookieDomain());
    cookie.setPath("/");
    model.cookieAdded(cookie);
    co_await setup.clock.sleep(2s, {});
    co_return model.attempts();
}

Task<> friendChecks(RobloxFriends &service, Report &report, Player main, Player alt)
{
    const auto requests = co_await service.requests(alt.cookie, {});
    report.check(
        std::ranges::none_of(requests, &QString::isEmpty, &RobloxFriends::Request::name),
        u"manage: %1 has %2 friend request(s), names filled"_s.arg(alt.title, QString::number(requests.size())));

    const auto friends = co_await service.friends(alt.userId, alt.cookie, {});
    report.check(true, u"manage: %1 has %2 friend(s)"_s.arg(alt.title, QString::number(friends.size())));

    const qint64 mainId = main.userId.toLongLong();
    const QList<qint64> others{mainId};
    const auto statuses = co_await service.statuses(alt.userId, others, alt.cookie, {});
    const bool known = statuses.contains(mainId);
    const QString status = known ? RobloxFriends::statusText(statuses[mainId]) : "?";
    report.check(known, u"manage: %1 ↔ %2: %3"_s.arg(alt.title, main.title, status));
}

Task<> avatarChecks(RobloxAvatar &service, Report &report, Player main, Player alt)
{
    const auto itemCount = [](const RobloxAvatar::Look &look) { return QString::number(look.items.size()); };

    const auto altLook = co_await service.look(alt.cookie, {});
    report.check(altLook.type == "R6" || altLook.type == "R15",
                 u"manage: %1 look %2, wearing %3"_s.arg(alt.title, altLook.type, itemCount(altLook)));

    const auto mainLook = co_await service.look(main.userId.toLongLong(), alt.cookie, {});
    report.check(!mainLook.items.isEmpty(),
                 u"manage: %1's look readable from %2 (%3 items)"_s.arg(main.title, alt.title, itemCount(mainLook)));

    const auto outfits = co_await service.outfits(main.userId, main.cookie, {});
    report.check(true, u"manage: %1 has %2 outfit(s)"_s.arg(main.title, QString::number(outfits.size())));
    if (!outfits.isEmpty()) {
        const auto details = co_await service.outfit(outfits.first().id, main.cookie, {});
        report.check(!details.items.isEmpty(),
                     u"manage: outfit “%1” details (%2 items)"_s.arg(outfits.first().name, itemCount(details)));
    }

    const auto picture = co_await service.bodyShot(alt.userId, {});
    report.check(picture.has_value(), "manage: body picture URL");
}

Task<std::optional<Player>> signedIn(Setup &setup, Account account)
{
    const auto cookie = co_await setup.cookie(account);
    if (!cookie)
        co_return std::nullopt;
    co_return Player{.title = account.title(), .userId = account.userId, .cookie = *cookie};
}

} // namespace

Task<> signInChecks(Setup &setup, Report &report)
{
    const int whileOpen = co_await failingSignIn(setup, true);
    report.check(whileOpen == 6, u"sign-in: failing check retried 5 times then stopped (%1 attempts)"_s.arg(whileOpen));
    const int onceClosed = co_await failingSignIn(setup, false);
    report.check(onceClosed == 1, u"sign-in: no retries once the sheet is closed (%1 attempt)"_s.arg(onceClosed));
}

Task<> manageChecks(Setup &setup, Report &report)
{
    std::optional<Player> main;
    std::optional<Player> alt;
    if (const auto altAccount = setup.firstSignedInAlt(); setup.main && altAccount) {
        main = co_await signedIn(setup, *setup.main);
        alt = co_await signedIn(setup, *altAccount);
    }
    if (!main || !alt) {
        print("SKIP manage: need a main and a signed-in alt");
        co_return;
    }
    try {
        co_await friendChecks(setup.web.friends, report, *main, *alt);
        co_await avatarChecks(setup.web.avatar, report, *main, *alt);
    } catch (const std::exception &error) {
        report.check(false, "manage: API call failed: " + errorText(error));
    }
}

} // namespace SelfTest
