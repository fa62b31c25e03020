/*
 * Plays a sign-in chain on one server, where each answer carries the token that the next request
 * must show: device code or refresh token, then the tokens of kind "microsoft", "user", "xsts" and
 * "minecraft", and at last the profile. One map ties each token to its kind and its player's name,
 * so a token shown at the wrong step finds nobody. Approving and declining only leave a note,
 * which the next valid poll of `token` picks up.
 */
#include "standins/microsoft/MicrosoftStandIn.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>

namespace {

constexpr auto scope = "XboxLive.signin offline_access";
// `authorize` hands this out as "uhs", and `logIn` demands it back in front of the token.
constexpr auto userHash = "7310582946";
// The first three polls are told to wait, and the fourth is granted.
constexpr int pollsUntilApproval = 4;

Reply oauthError(const QString &code, const QString &description)
{
    // The second line makes the description one that a client can't show as a single line.
    return Reply::json(QJsonObject{{"error", code}, {"error_description", description + "\r\nTrace ID: 5e1f"}}, 400);
}

bool isXboxRequest(const ServedRequest &request, const char *relyingParty)
{
    // The types are compared whole, so "application/json; charset=utf-8" is refused.
    return request.headers["content-type"] == "application/json" && request.headers["accept"] == "application/json"
        && request.json()["RelyingParty"].text() == relyingParty && request.json()["TokenType"].text() == "JWT";
}

/// A face of eight by eight pixels whose colours follow from the id.
Reply head(const ServedRequest &request)
{
    // The hash makes the colours repeatable: the same id gives the same face in each run.
    const QByteArray seed = QCryptographicHash::hash(request.wildcards[0].toUtf8(), QCryptographicHash::Md5);
    // A char can be negative, which is no valid hue, so the bytes are made unsigned first. The
    // sums stay in range too: a skin's saturation is 70 to 139, its brightness 170 to 239.
    const QMap<char, QColor> colors{{'h', QColor::fromHsv(quint8(seed[0]), 150, 110)},
                                    {'.', QColor::fromHsv(26, 70 + quint8(seed[1]) % 70, 170 + quint8(seed[2]) % 70)},
                                    {'w', Qt::white},
                                    {'e', QColor::fromHsv(100 + quint8(seed[3]) / 2, 180, 150)},
                                    {'m', QColor(130, 70, 60)}};
    const QByteArray face = "hhhhhhhh hhhhhhhh hhh...hh h......h .we..ew. ........ ...mm... ........";
    QImage image(8, 8, QImage::Format_RGB32);
    // The rows of the face are parted by spaces, which adding `pixel / 8` steps over: pixel 8, the
    // first of the second row, reads index 9.
    for (int pixel = 0; pixel < 64; ++pixel)
        image.setPixelColor(pixel % 8, pixel / 8, colors[face[pixel + pixel / 8]]);
    QBuffer png;
    // Scaling without smoothing turns each pixel into a sharp square of eight by eight.
    image.scaled(64, 64).save(&png, "PNG");
    return {.body = png.data(), .headers = {{"Content-Type", "image/png"}}};
}

} // namespace

// The handlers keep this object's address. The server, a QObject, is a member and can't be copied
// or moved, so neither can the object.
MicrosoftStandIn::MicrosoftStandIn()
{
    using Self = MicrosoftStandIn;
    server.route("POST", "/consumers/oauth2/v2.0/devicecode", std::bind_front(&Self::deviceCode, this));
    server.route("POST", "/consumers/oauth2/v2.0/token", std::bind_front(&Self::token, this));
    server.route("POST", "/user/authenticate", std::bind_front(&Self::authenticate, this));
    server.route("POST", "/xsts/authorize", std::bind_front(&Self::authorize, this));
    server.route("POST", "/authentication/login_with_xbox", std::bind_front(&Self::logIn, this));
    server.route("GET", "/minecraft/profile", std::bind_front(&Self::profile, this));
    server.route("GET", "/avatar/*/64", head);
}

void MicrosoftStandIn::attach(Endpoints &endpoints) const
{
    using enum Service;
    // One base serves all five, since their paths don't collide.
    for (const Service service : {MicrosoftIdentity, XboxUserAuth, XboxSts, MinecraftServices, PlayerHeads})
        endpoints.setBase(service, server.base());
}

// Tokens hold only the player's name, so enrolling the same name again also changes what earlier
// tokens lead to: without the game, a token already issued now gets a 404 from `profile`.
QString MicrosoftStandIn::enroll(const Player &player)
{
    m_players.insert(player.name, player);
    return issue("refresh", player.name);
}

// Enrolls first, so that the tokens granted later find the player. The approval waits for the next
// valid poll, even if no code was asked for yet.
void MicrosoftStandIn::approve(const Player &player)
{
    enroll(player);
    m_approved = player.name;
}

// Tokens of other kinds stay valid, so a session under way goes on until it needs a refresh.
void MicrosoftStandIn::revokeRefreshTokens()
{
    m_tokens.removeIf([](const auto &entry) { return entry.value().kind == "refresh"; });
}

// Derived from the name alone, so a test can work out the id that `profile` will give: 32 hex
// digits without hyphens.
QString MicrosoftStandIn::uuidOf(const QString &name)
{
    return QUuid::createUuidV5(QUuid(), name).toString(QUuid::Id128);
}

QString MicrosoftStandIn::issue(const QString &kind, const QString &player)
{
    // With characters that must be encoded in a form, as the real ones have.
    const QString token = kind + "+/" + QUuid::createUuid().toString(QUuid::Id128) + '=';
    m_tokens.insert(token, {kind, player});
    return token;
}

std::optional<MicrosoftStandIn::Player> MicrosoftStandIn::holder(const QString &kind, const QString &token) const
{
    // An unknown token gives an empty entry, whose kind matches none that is asked for.
    const Token found = m_tokens.value(token);
    return found.kind == kind ? std::optional(m_players.value(found.player)) : std::nullopt;
}

Reply MicrosoftStandIn::deviceCode(const ServedRequest &request)
{
    if (request.form("client_id") != clientId)
        return oauthError("unauthorized_client", "The application was not found in the directory.");
    if (request.form("scope") != scope)
        return oauthError("invalid_scope", "The scope is not valid.");
    // Replaces the code before it, which polls can no longer use, and starts the count of polls
    // again.
    m_deviceCode = issue("device", {});
    m_polls = 0;
    return Reply::json(QJsonObject{{"device_code", m_deviceCode},
                                   {"user_code", userCode},
                                   {"verification_uri", server.base() + "/link"},
                                   {"expires_in", 900},
                                   {"interval", 2}});
}

Reply MicrosoftStandIn::token(const ServedRequest &request)
{
    if (request.form("client_id") != clientId)
        return oauthError("unauthorized_client", "The application was not found in the directory.");
    if (request.form("grant_type") == "refresh_token") {
        // The refresh token isn't used up: it works again beside the new one, until they are
        // revoked.
        const auto player = holder("refresh", request.form("refresh_token"));
        return player && request.form("scope") == scope ? grant(player->name)
                                                        : oauthError("invalid_grant", "The grant has expired.");
    }
    if (request.form("grant_type") != "urn:ietf:params:oauth:grant-type:device_code")
        return oauthError("unsupported_grant_type", "The grant type is not supported.");
    // A granted code is cleared. Without the check for empty, a request that leaves out its code
    // would then match.
    if (m_deviceCode.isEmpty() || request.form("device_code") != m_deviceCode)
        return oauthError("bad_verification_code", "The device code is not known.");

    // Approves before the checks below, so this same poll is granted.
    if (++m_polls == pollsUntilApproval && m_eventualPlayer)
        approve(*m_eventualPlayer);
    // A refusal counts once and goes before an approval, which stays for the next poll.
    if (std::exchange(m_declined, false))
        return oauthError("authorization_declined", "The user declined.");
    if (!m_approved)
        return oauthError("authorization_pending", "The user has not finished yet.");
    m_deviceCode.clear();
    // Uses up the approval, so the next code needs one of its own.
    return grant(*std::exchange(m_approved, std::nullopt));
}

Reply MicrosoftStandIn::grant(const QString &player)
{
    return Reply::json(QJsonObject{{"token_type", "Bearer"},
                                   {"access_token", issue("microsoft", player)},
                                   {"refresh_token", issue("refresh", player)},
                                   {"expires_in", 3600}});
}

Reply MicrosoftStandIn::authenticate(const ServedRequest &request)
{
    const LenientJson properties = request.json()["Properties"];
    const QString ticket = properties["RpsTicket"].text().value_or("");
    // Drops the "d=" in front of the token; the check below makes sure that it was there.
    const auto player = holder("microsoft", ticket.mid(2));
    if (!player || !ticket.startsWith("d=") || !isXboxRequest(request, "http://auth.xboxlive.com")
        || properties["AuthMethod"].text() != "RPS" || properties["SiteName"].text() != "user.auth.xboxlive.com")
        return {.status = 400};
    return Reply::json(QJsonObject{{"Token", issue("user", player->name)}});
}

Reply MicrosoftStandIn::authorize(const ServedRequest &request)
{
    const LenientJson properties = request.json()["Properties"];
    // A missing token becomes an empty text, which belongs to nobody, and ends in the 400.
    const auto player = holder("user", properties["UserTokens"].at(0).text().value_or(""));
    if (!player || !isXboxRequest(request, "rp://api.minecraftservices.com/")
        || properties["SandboxId"].text() != "RETAIL")
        return {.status = 400};
    // Only a request that is right in all else gets the player's own error, so a 401 here means
    // the account and a 400 the request.
    if (player->xboxError)
        return Reply::json(QJsonObject{{"Identity", "0"}, {"XErr", *player->xboxError}}, 401);
    const QJsonObject claims{{"uhs", userHash}, {"xid", "2535400000000001"}};
    return Reply::json(QJsonObject{{"Token", issue("xsts", player->name)},
                                   {"DisplayClaims", QJsonObject{{"xui", QJsonArray{claims}}}}});
}

Reply MicrosoftStandIn::logIn(const ServedRequest &request)
{
    const QString identity = request.json()["identityToken"].text().value_or("");
    // The identity is "XBL3.0 x=7310582946;" and then the token, so the token is all that follows
    // the first semicolon.
    const auto player = holder("xsts", identity.section(';', 1));
    if (!player || identity.section(';', 0, 0) != QString("XBL3.0 x=") + userHash)
        return {.status = 401};
    return Reply::json(QJsonObject{{"access_token", issue("minecraft", player->name)}, {"expires_in", 86400}});
}

Reply MicrosoftStandIn::profile(const ServedRequest &request) const
{
    const QString authorization = request.headers["authorization"];
    const auto player = holder("minecraft", authorization.section(' ', 1));
    if (!player || !authorization.startsWith("Bearer "))
        return {.status = 401};
    // The token is good here, so a player without the game gets a 404 and not the 401 of a bad
    // sign-in.
    if (!player->ownsGame)
        return Reply::json(QJsonObject{{"error", "NOT_FOUND"}}, 404);
    const QJsonObject skin{{"url", server.base() + "/skin"}, {"state", "ACTIVE"}};
    return Reply::json(QJsonObject{{"id", uuidOf(player->name)}, {"name", player->name}, {"skins", QJsonArray{skin}}});
}
