#include "roblox/home/RobloxSignInModel.h"

#include "core/Observable.h"
#include "roblox/web/Roblox.h"

namespace {
constexpr int mostRetries = 5;
}

RobloxSignInModel::RobloxSignInModel(HTTP &http, const Endpoints &endpoints, Clock &clock)
    : RobloxSignInModel(
          http, endpoints, clock,
          [this](const QString &cookie, const CancelToken &cancel) { return m_auth.profile(cookie, cancel); }, 4s)
{
}

RobloxSignInModel::RobloxSignInModel(HTTP &http, const Endpoints &endpoints, Clock &clock, ProfileCheck profileCheck,
                                     Duration retryDelay)
    : m_endpoints(endpoints)
    , m_clock(clock)
    , m_auth(http, endpoints)
    , m_profileCheck(std::move(profileCheck))
    , m_retryDelay(retryDelay)
{
}

QUrl RobloxSignInModel::loginPage() const
{
    return m_endpoints.url(Service::RobloxSite, "/login");
}

QString RobloxSignInModel::cookieDomain() const
{
    const QString host = loginPage().host();
    return '.' + (host.startsWith("www.") ? host.mid(4) : host);
}

bool RobloxSignInModel::isSessionCookie(const QNetworkCookie &cookie) const
{
    const QString domain = (cookie.domain().startsWith('.') ? "" : ".") + cookie.domain().toLower();
    return cookie.name() == RobloxAuth::cookieName && !cookie.value().isEmpty()
        && (domain == cookieDomain() || domain == '.' + loginPage().host());
}

void RobloxSignInModel::cookieAdded(const QNetworkCookie &cookie)
{
    forget(cookie);
    if (isSessionCookie(cookie))
        m_cookies.append(cookie);
    scan();
}

void RobloxSignInModel::cookieRemoved(const QNetworkCookie &cookie)
{
    forget(cookie);
    scan();
}

void RobloxSignInModel::forget(const QNetworkCookie &cookie)
{
    m_cookies.removeIf([&](const QNetworkCookie &known) { return known.hasSameIdentifier(cookie); });
}

void RobloxSignInModel::cancel()
{
    m_lifetime.cancel();
}

void RobloxSignInModel::scan()
{
    if (m_phase != Phase::Verifying && !m_cookies.isEmpty() && !m_lifetime.token().isCancelled())
        detach(verify(QString::fromUtf8(m_cookies.first().value()), m_lifetime.token()));
}

Task<> RobloxSignInModel::verify(QString cookie, CancelToken cancel)
{
    ++m_attempts;
    publish(this, m_phase, Phase::Verifying, &RobloxSignInModel::phaseChanged);

    RobloxAuth::Profile profile;
    try {
        profile = co_await m_profileCheck(cookie, cancel);
    } catch (const std::exception &error) {
        // A cookie that isn't signed in is no failure: the user just hasn't finished on the page yet.
        const bool hasFailed = !RobloxAuth::isExpired(error);
        m_failure = hasFailed ? errorText(error) : QString();
        publish(this, m_phase, hasFailed ? Phase::Failed : Phase::Browsing, &RobloxSignInModel::phaseChanged);
        if (hasFailed && m_retries < mostRetries)
            detach(retry(cancel));
        co_return;
    }

    const QString userId = QString::number(profile.id);
    const auto avatarURL = co_await m_auth.avatar(userId, cancel);
    const QDateTime now = m_clock.now();
    emit succeeded({.account = {.id = QUuid::createUuid(),
                                .gameId = Roblox::gameId,
                                .userId = userId,
                                .username = profile.name,
                                .displayName = profile.displayName,
                                .avatarURL = avatarURL,
                                .addedAt = now,
                                .lastCheckedAt = now,
                                .status = Account::Status::Valid},
                    .secret = cookie.toUtf8()});
}

Task<> RobloxSignInModel::retry(CancelToken cancel)
{
    ++m_retries;
    co_await m_clock.sleep(m_retryDelay, cancel);
    if (m_isOpen)
        scan();
}
