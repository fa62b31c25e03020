#include "minecraft/auth/MicrosoftIdentity.h"

#include "core/StrictJson.h"
#include "core/Text.h"
#include "minecraft/auth/SignInFailure.h"

using Kind = SignInFailure::Kind;

namespace {

constexpr auto scope = "XboxLive.signin offline_access";
constexpr auto deviceGrant = "urn:ietf:params:oauth:grant-type:device_code";
constexpr auto defaultInterval = 5s;
constexpr auto slowDownStep = 5s;

/// Held within a range in which no arithmetic on it overflows.
std::chrono::seconds readSeconds(const StrictJson &json)
{
    return std::chrono::seconds(std::clamp<qint64>(json.integer(), 0, std::numeric_limits<qint32>::max()));
}

MSToken readToken(const QByteArray &body)
{
    const StrictJson json = StrictJson::parse(body);
    readSeconds(json["expires_in"]);
    return {.accessToken = json["access_token"].text(),
            .refreshToken = json["refresh_token"].optional(&StrictJson::text)};
}

std::optional<QString> oauthErrorCode(const HttpResponse &response)
{
    return response.json()["error"].text();
}

/// The server's own description, less the trace ids on its further lines; else `fallback` with the status in it.
SignInFailure oauthError(const HttpResponse &response, const QString &fallback = "Microsoft sign-in failed (%1).")
{
    const auto description = response.json()["error_description"].text();
    return SignInFailure::server(description ? description->section("\r\n", 0, 0) : fallback.arg(response.status));
}

} // namespace

MicrosoftIdentity::MicrosoftIdentity(HTTP &http, const Endpoints &endpoints, const Settings &settings, Clock &clock)
    : m_http(http)
    , m_endpoints(endpoints)
    , m_settings(settings)
    , m_clock(clock)
{
}

std::optional<QString> MicrosoftIdentity::clientID() const
{
    return Text::nonEmpty(m_settings.text(clientIDKey).trimmed());
}

QString MicrosoftIdentity::requiredClientID() const
{
    const auto id = clientID();
    if (!id)
        throw SignInFailure(Kind::NoClientID);
    return *id;
}

Task<DeviceCode> MicrosoftIdentity::startDeviceCode(CancelToken cancel)
{
    const HttpResponse response =
        co_await form("devicecode", {{"client_id", requiredClientID()}, {"scope", scope}}, cancel);
    if (response.status != 200)
        throw oauthError(response);

    const StrictJson json = StrictJson::parse(response.body);
    // The address goes to the system's link handler, which would open a file or another program just as readily.
    const QUrl page = json["verification_uri"].url();
    if (!Urls::isSecure(page))
        json["verification_uri"].fail("an https address");
    co_return DeviceCode{.deviceCode = json["device_code"].text(),
                         .userCode = json["user_code"].text(),
                         .verificationURI = page,
                         .expiresIn = readSeconds(json["expires_in"]),
                         .interval = json["interval"].optional(readSeconds)};
}

Task<MSToken> MicrosoftIdentity::pollToken(DeviceCode code, CancelToken cancel)
{
    const Urls::Fields fields{
        {"client_id", requiredClientID()}, {"grant_type", deviceGrant}, {"device_code", code.deviceCode}};
    const QDateTime deadline = m_clock.now().addSecs(code.expiresIn.count());
    auto interval = std::max(code.interval.value_or(defaultInterval), 1s);

    while (m_clock.now() < deadline) {
        co_await m_clock.sleep(interval, cancel);
        const HttpResponse response = co_await form("token", fields, cancel);
        if (response.status == 200)
            co_return readToken(response.body);

        const auto error = oauthErrorCode(response);
        if (error == "slow_down")
            interval += slowDownStep;
        else if (error == "authorization_declined")
            throw SignInFailure(Kind::Declined);
        else if (error == "expired_token")
            break;
        else if (error != "authorization_pending")
            throw oauthError(response);
    }
    throw SignInFailure(Kind::CodeExpired);
}

Task<MSToken> MicrosoftIdentity::refreshMS(QString refreshToken, CancelToken cancel)
{
    const Urls::Fields fields{{"client_id", requiredClientID()},
                              {"grant_type", "refresh_token"},
                              {"refresh_token", refreshToken},
                              {"scope", scope}};
    const HttpResponse response = co_await form("token", fields, cancel);
    if (response.status == 200)
        co_return readToken(response.body);
    if (oauthErrorCode(response) == "invalid_grant")
        throw SignInFailure(Kind::Expired);
    throw oauthError(response, "Token refresh failed (%1).");
}

Task<HttpResponse> MicrosoftIdentity::form(const QString &endpoint, const Urls::Fields &fields, CancelToken cancel)
{
    HttpRequest request{.url = m_endpoints.url(Service::MicrosoftIdentity, "/consumers/oauth2/v2.0/" + endpoint),
                        .method = "POST"};
    request.setForm(fields);
    return m_http.data(request, std::move(cancel));
}
