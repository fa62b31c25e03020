#include "minecraft/auth/MinecraftAuth.h"

#include "core/StrictJson.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 defaultLifetimeSeconds = 86400;

std::pair<QUrl, QString> readSkin(const StrictJson &json)
{
    return {json["url"].url(), json["state"].text()};
}

} // namespace

MinecraftAuth::MinecraftAuth(HTTP &http, const Endpoints &endpoints, const Settings &settings, Clock &clock)
    : m_http(http)
    , m_endpoints(endpoints)
    , m_clock(clock)
    , m_microsoft(http, endpoints, settings, clock)
    , m_xbox(http, endpoints)
{
}

Task<MCSession> MinecraftAuth::session(MSToken ms, CancelToken cancel)
{
    const XboxIdentity identity = co_await m_xbox.identity(ms.accessToken, cancel);
    const Login login = co_await logIn(identity, cancel);
    const Profile player = co_await profile(login.accessToken, cancel);
    co_return MCSession{.kind = MCSession::Kind::Msa,
                        .uuid = player.id,
                        .name = player.name,
                        .accessToken = login.accessToken,
                        .expiresAt = m_clock.now().addSecs(login.lifetimeSeconds),
                        .refreshToken = ms.refreshToken,
                        .xuid = identity.xuid};
}

Task<MCSession> MinecraftAuth::refreshed(MCSession stored, CancelToken cancel)
{
    if (stored.kind == MCSession::Kind::Offline)
        co_return stored;
    if (!stored.refreshToken)
        throw Failure(Failure::Kind::Expired);

    MSToken token = co_await m_microsoft.refreshMS(*stored.refreshToken, cancel);
    if (!token.refreshToken)
        token.refreshToken = stored.refreshToken;
    co_return co_await session(token, cancel);
}

Task<MinecraftAuth::Login> MinecraftAuth::logIn(XboxIdentity identity, CancelToken cancel)
{
    HttpRequest request{.url = m_endpoints.url(Service::MinecraftServices, "/authentication/login_with_xbox"),
                        .method = "POST"};
    request.setJson(QJsonObject{{"identityToken", u"XBL3.0 x=%1;%2"_s.arg(identity.userHash, identity.token)}});
    const HttpResponse response = co_await m_http.data(request, cancel);

    if (response.status == 403 && QString::fromUtf8(response.body).contains("app registration", Qt::CaseInsensitive))
        throw Failure(Failure::Kind::AppNotApproved);
    if (response.status != 200)
        throw Failure::server(u"Minecraft sign-in failed (%1)."_s.arg(response.status));

    const LenientJson answer(StrictJson::parse(response.body).value());
    const auto token = answer["access_token"].text();
    if (!token)
        throw Failure::server("Minecraft sign-in failed.");
    const qint64 lifetime = answer["expires_in"].integer().value_or(defaultLifetimeSeconds);
    co_return Login{*token, std::clamp<qint64>(lifetime, 0, std::numeric_limits<qint32>::max())};
}

Task<MinecraftAuth::Profile> MinecraftAuth::profile(QString accessToken, CancelToken cancel)
{
    const HttpResponse response =
        co_await m_http.data({.url = m_endpoints.url(Service::MinecraftServices, "/minecraft/profile"),
                              .headers = {{"Authorization", "Bearer " + accessToken.toUtf8()}}},
                             cancel);
    if (response.status == 404)
        throw Failure(Failure::Kind::NotOwned);
    if (response.status == 401)
        throw Failure(Failure::Kind::Expired);
    if (response.status != 200)
        throw Failure::server(u"Profile lookup failed (%1)."_s.arg(response.status));

    const StrictJson json = StrictJson::parse(response.body);
    // The skins aren't used, but an answer with a broken one isn't a profile.
    if (!json["skins"].isAbsent())
        json["skins"].list(readSkin);
    co_return Profile{.id = json["id"].text(), .name = json["name"].text()};
}
