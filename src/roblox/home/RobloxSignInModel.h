#pragma once

#include "accounts/AccountProvider.h"
#include "roblox/web/RobloxAuth.h"

#include <QNetworkCookie>
#include <QObject>

/// One sign-in on Roblox's own page. It is told about the browser's cookies, picks the session cookie and turns it into
/// an account; it never sees the password.
class RobloxSignInModel : public QObject {
    Q_OBJECT

public:
    enum class Phase { Browsing, Verifying, Failed };

    using ProfileCheck = std::function<Task<RobloxAuth::Profile>(QString cookie, CancelToken)>;

    /// Checks cookies with Roblox, and waits four seconds before a retry.
    RobloxSignInModel(HTTP &http, const Endpoints &endpoints, Clock &clock);
    RobloxSignInModel(HTTP &http, const Endpoints &endpoints, Clock &clock, ProfileCheck profileCheck,
                      Duration retryDelay);

    QUrl loginPage() const;
    /// The web site's domain with a leading dot. A cookie of any other site is ignored.
    QString cookieDomain() const;

    /// Stays `Verifying` after a success.
    Phase phase() const { return m_phase; }
    /// Why the last check failed.
    const QString &failure() const { return m_failure; }
    /// The checks started so far.
    int attempts() const { return m_attempts; }

    void cookieAdded(const QNetworkCookie &cookie);
    void cookieRemoved(const QNetworkCookie &cookie);
    /// A failed check is retried only while the sheet is open, which at first it is not.
    void setOpen(bool open) { m_isOpen = open; }
    /// Ends the sign-in for good: a check that is under way reports no account.
    void cancel();

signals:
    void phaseChanged();
    void succeeded(const SignIn &signIn);

private:
    bool isSessionCookie(const QNetworkCookie &cookie) const;
    void forget(const QNetworkCookie &cookie);
    void scan();
    Task<> verify(QString cookie, CancelToken cancel);
    Task<> retry(CancelToken cancel);

    const Endpoints &m_endpoints;
    Clock &m_clock;
    RobloxAuth m_auth;
    ProfileCheck m_profileCheck;
    Duration m_retryDelay;
    /// The browser's session cookies, oldest first.
    QList<QNetworkCookie> m_cookies;
    Phase m_phase = Phase::Browsing;
    QString m_failure;
    bool m_isOpen = false;
    int m_retries = 0;
    int m_attempts = 0;
    CancelSource m_lifetime;
};
