#include "minecraft/auth/XboxLive.h"

#include "minecraft/auth/SignInFailure.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// Names rather than addresses: they stay the same wherever the requests go.
constexpr auto siteName = "user.auth.xboxlive.com";
constexpr auto xboxRelyingParty = "http://auth.xboxlive.com";
constexpr auto minecraftRelyingParty = "rp://api.minecraftservices.com/";

QString requiredText(const LenientJson &json)
{
    const auto text = json.text();
    if (!text)
        throw SignInFailure::server("Xbox Live sign-in failed.");
    return *text;
}

} // namespace

XboxLive::XboxLive(HTTP &http, const Endpoints &endpoints)
    : m_http(http)
    , m_endpoints(endpoints)
{
}

Task<XboxIdentity> XboxLive::identity(QString microsoftToken, CancelToken cancel)
{
    const LenientJson user = co_await xboxJSON(
        m_endpoints.url(Service::XboxUserAuth, "/user/authenticate"), xboxRelyingParty,
        {{"AuthMethod", "RPS"}, {"SiteName", siteName}, {"RpsTicket", "d=" + microsoftToken}}, cancel);
    const LenientJson grant =
        co_await xboxJSON(m_endpoints.url(Service::XboxSts, "/xsts/authorize"), minecraftRelyingParty,
                          {{"SandboxId", "RETAIL"}, {"UserTokens", QJsonArray{requiredText(user["Token"])}}}, cancel);

    const LenientJson claims = grant["DisplayClaims"]["xui"].at(0);
    co_return XboxIdentity{
        .token = requiredText(grant["Token"]), .userHash = requiredText(claims["uhs"]), .xuid = claims["xid"].text()};
}

Task<LenientJson> XboxLive::xboxJSON(QUrl url, QString relyingParty, QJsonObject properties, CancelToken cancel)
{
    HttpRequest request{.url = url, .method = "POST", .headers = {{"Accept", "application/json"}}};
    request.setJson(QJsonObject{{"Properties", properties}, {"RelyingParty", relyingParty}, {"TokenType", "JWT"}});
    const HttpResponse response = co_await m_http.data(request, cancel);

    const LenientJson answer = response.json();
    if (const auto code = answer["XErr"].integer(); code && response.status == 401)
        throw SignInFailure::xbox(*code);
    if (response.status != 200)
        throw SignInFailure::server(u"Xbox Live sign-in failed (%1)."_s.arg(response.status));
    co_return answer;
}
