#include "roblox/web/RobloxAuth.h"

#include "core/Async.h"
#include "roblox/web/RobloxWire.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace RobloxWire;

RobloxAuth::Failure::Failure(Kind kind, const QString &text, int status)
    : Error(text)
    , kind(kind)
    , status(status)
{
}

RobloxAuth::Failure RobloxAuth::Failure::http(int status)
{
    return {Kind::Http, u"Roblox returned HTTP %1."_s.arg(status), status};
}

RobloxAuth::Failure RobloxAuth::Failure::badLink(const QString &message)
{
    return {Kind::BadLink, message};
}

RobloxAuth::Failure RobloxAuth::Failure::expired()
{
    return {Kind::Expired, "Session expired. Sign in to this account again."};
}

RobloxAuth::Failure RobloxAuth::Failure::noTicket()
{
    return {Kind::NoTicket, "Roblox didn't return a launch ticket."};
}

RobloxAuth::RobloxAuth(HTTP &http, const Endpoints &endpoints)
    : m_http(http)
    , m_endpoints(endpoints)
{
}

bool RobloxAuth::isExpired(const std::exception &error)
{
    const auto *failure = dynamic_cast<const Failure *>(&error);
    return failure && failure->kind == Failure::Kind::Expired;
}

HttpRequest RobloxAuth::signedIn(const QUrl &url, const QString &cookie) const
{
    const QByteArray site = m_endpoints.base(Service::RobloxSite).toUtf8();
    return {.url = url,
            .headers = {{"User-Agent", userAgent},
                        {"Cookie", QByteArray(cookieName) + '=' + cookie.toUtf8()},
                        {"Referer", site + '/'},
                        {"Origin", site}}};
}

Task<HttpResponse> RobloxAuth::send(QUrl url, QString cookie, QByteArray method, std::optional<QJsonValue> json,
                                    CancelToken cancel)
{
    HttpRequest request = signedIn(url, cookie);
    request.method = method;
    if (json || method == "POST")
        request.setJson(json.value_or(QJsonObject()));

    HttpResponse response = co_await m_http.data(request, cancel);
    if (const auto token = response.header("x-csrf-token"); token && response.status == 403) {
        request.headers.insert("X-CSRF-TOKEN", *token);
        response = co_await m_http.data(request, cancel);
    }
    if (response.status == 401)
        throw Failure::expired();
    co_return response;
}

Task<HttpResponse> RobloxAuth::get(QUrl url, QString cookie, CancelToken cancel)
{
    return send(std::move(url), std::move(cookie), "GET", std::nullopt, std::move(cancel));
}

Task<RobloxAuth::Profile> RobloxAuth::profile(QString cookie, CancelToken cancel)
{
    const QUrl url = m_endpoints.url(Service::RobloxUsers, "/v1/users/authenticated");
    const HttpResponse response = co_await m_http.data(signedIn(url, cookie), cancel);
    if (response.status == 401 || response.status == 403)
        throw Failure::expired();
    const LenientJson user = object(response);
    const auto id = whole(user["id"]);
    if (!id)
        throw Failure::http(response.status);
    co_return Profile{.id = *id, .name = textOrEmpty(user["name"]), .displayName = textOrEmpty(user["displayName"])};
}

Task<QString> RobloxAuth::ticket(QString cookie, CancelToken cancel)
{
    const QUrl url = m_endpoints.url(Service::RobloxAuth, "/v1/authentication-ticket");
    const HttpResponse response = co_await send(url, cookie, "POST", std::nullopt, cancel);
    const QByteArray ticket = response.header("rbx-authentication-ticket").value_or("");
    if (ticket.isEmpty())
        throw Failure::http(response.status);
    co_return QString::fromUtf8(ticket);
}

Task<std::optional<QUrl>> RobloxAuth::avatar(QString userId, CancelToken cancel)
{
    const QString path = "/v1/users/avatar-headshot?userIds=" + Urls::encode(userId) + "&size=150x150&format=Png";
    const auto response = co_await orNothing(m_http.data(
        {.url = m_endpoints.url(Service::RobloxThumbnails, path), .headers = {{"User-Agent", userAgent}}}, cancel));
    co_return response ? firstEntry(response->json())["imageUrl"].url() : std::nullopt;
}
