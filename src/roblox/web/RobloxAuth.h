#pragma once

#include "core/Endpoints.h"
#include "core/HTTP.h"

/// Talks to Roblox as the user whose session cookie it is given. A cookie is an account's secret read as UTF-8; it goes
/// into one request header and nowhere else.
class RobloxAuth {
public:
    static constexpr char cookieName[] = ".ROBLOSECURITY";
    static constexpr char userAgent[] = "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 "
                                        "(KHTML, like Gecko) Version/18.0 Safari/605.1.15";

    /// The failure of every Roblox web call that got an answer.
    class Failure : public Error {
    public:
        enum class Kind { Http, BadLink, Expired, NoTicket };

        static Failure http(int status);
        static Failure badLink(const QString &message);
        static Failure expired();
        static Failure noTicket();

        Kind kind;
        /// 0 unless `kind` is `Http`.
        int status;

    private:
        Failure(Kind kind, const QString &text, int status = 0);
    };

    struct Profile {
        qint64 id = 0;
        QString name;
        QString displayName;
    };

    RobloxAuth(HTTP &http, const Endpoints &endpoints);

    /// Whether `error` says that the account's cookie no longer works.
    static bool isExpired(const std::exception &error);

    /// The answer, whatever its status, except that 401 throws `Failure::expired`. A POST without `json` sends "{}".
    Task<HttpResponse> send(QUrl url, QString cookie, QByteArray method, std::optional<QJsonValue> json,
                            CancelToken cancel);
    Task<HttpResponse> get(QUrl url, QString cookie, CancelToken cancel);

    Task<Profile> profile(QString cookie, CancelToken cancel);
    /// Good for one launch.
    Task<QString> ticket(QString cookie, CancelToken cancel);
    /// The user's headshot. Never fails.
    Task<std::optional<QUrl>> avatar(QString userId, CancelToken cancel);

private:
    HttpRequest signedIn(const QUrl &url, const QString &cookie) const;

    HTTP &m_http;
    const Endpoints &m_endpoints;
};
