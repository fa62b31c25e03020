/*
 * Plays a client's part towards the web services, its log and the login files. A launch string
 * first redeems its ticket for a new session, a deep link keeps the present one, and both end in a
 * join. Requests send the cookie of `m_session`, so the order of leaving, replacing the session
 * and joining decides which account the services see. What happened is collected in `seen`.
 */
#include "standins/robloxclient/program/Player.h"

#include "standins/robloxclient/LoginFiles.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTcpSocket>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray load(const QString &path)
{
    // A missing file reads as empty, so a client without a login starts with an empty cookie.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void store(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    // The file is replaced only on commit, so a reader finds either the old contents or the new
    // ones, never half of them.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit())
        qFatal("Couldn't write %s", qPrintable(path));
}

QString partOf(const QString &launchString, const QString &name)
{
    // Takes what lies between "+name:" and the next plus, and decodes it last, so that an encoded
    // plus doesn't cut it short: for "gameinfo", "x+gameinfo:a%2Bb+y:1" gives "a+b". A missing
    // part gives an empty string.
    return QUrl::fromPercentEncoding(launchString.section('+' + name + ':', 1).section('+', 0, 0).toUtf8());
}

QString placeLauncherQuery(const QUrl &deepLink)
{
    QUrlQuery query(deepLink);
    // A private server's code wins over a server's id. The link's own items stay:
    // "placeId=7&gameInstanceId=ab" gains "request=RequestGameJob&gameId=ab".
    const bool isPrivate = query.hasQueryItem("linkCode") || query.hasQueryItem("accessCode");
    const bool isExact = query.hasQueryItem("gameInstanceId");
    query.addQueryItem("request", isPrivate ? "RequestPrivateGame" : isExact ? "RequestGameJob" : "RequestGame");
    query.addQueryItem("gameId", query.queryItemValue("gameInstanceId"));
    return query.toString(QUrl::FullyEncoded);
}

} // namespace

Player::Player(QString authService, QString site)
    : m_authService(std::move(authService))
    , m_site(std::move(site))
    , m_session{{"cookie", QString::fromUtf8(load(LoginFiles::cookies()))}}
{
    const QString folder = QDir::homePath() + "/Library/Logs/Roblox";
    QDir().mkpath(folder);
    // The process id keeps the logs of clients started in the same second apart.
    m_log.setFileName(u"%1/0.700.0_%2_Player_%3_last.log"_s.arg(
        folder, QDateTime::currentDateTimeUtc().toString("yyyyMMdd'T'HHmmss'Z'"),
        QString::number(QCoreApplication::applicationPid(), 16)));
    // Unbuffered, so that whoever follows the log sees a line as soon as it is written.
    if (!m_log.open(QIODevice::Append | QIODevice::Unbuffered))
        qFatal("Couldn't open the log");
    seen["log"] = m_log.fileName();
}

void Player::open(const QString &link)
{
    seen["link"] = link;
    if (!link.startsWith("roblox-player:", Qt::CaseInsensitive))
        return join(QUrl(m_site + "/Game/PlaceLauncher.ashx?" + placeLauncherQuery(QUrl(link))));

    seen["ticket"] = partOf(link, "gameinfo");
    // If the ticket isn't redeemed, the client stays in its server with its old session and login
    // files.
    const QJsonObject session =
        request(QUrl(m_authService + "/v1/authentication-ticket/redeem"), {{"authenticationTicket", seen["ticket"]}});
    if (session.isEmpty())
        return;
    // Has to come before the new session, because the request to leave carries the cookie of the
    // account that is in the server.
    leave();
    m_session = session;
    overwriteLogin();
    join(QUrl(partOf(link, "placelauncherurl")));
}

void Player::join(const QUrl &placeLauncher)
{
    const QUrlQuery query(placeLauncher);
    // Items that the query lacks become empty strings, which clears the codes of an earlier join.
    for (const char *name : {"request", "linkCode", "accessCode"})
        seen[name] = query.queryItemValue(name, QUrl::FullyDecoded);
    const QJsonObject server = request(placeLauncher);
    if (server.isEmpty())
        return;
    m_inGame = true;
    // Ids may arrive as numbers or strings. Going through a variant gives the text of either.
    const auto text = [&](const char *name) { return server[name].toVariant().toString(); };

    if (const char *code = query.hasQueryItem("linkCode") ? "linkCode" : "accessCode"; query.hasQueryItem(code)) {
        log(u"[FLog::GameJoinUtil] GameJoinUtil::joinGamePostPrivateServer: URL: x BODY: "
            "{\"placeId\":%1,\"gameJoinAttemptId\":\"g\",\"%2\":\"%3\"}"_s.arg(text("placeId"), code,
                                                                               seen[code].toString()));
    }
    log(u"[FLog::Output] ! Joining game '%1' place %2 at 10.0.0.1"_s.arg(text("jobId"), text("placeId")));
    log(u"[FLog::Network] UDMUX Address = %1, Port = 54321"_s.arg(text("serverIP")));
    log(u"[FLog::GameJoinLoadTime] Report game_join_loadtime: sid:x, placeid:%1, userid:%2, universeid:%3, "_s.arg(
        text("placeId"), text("userId"), text("universeId")));
    for (const char *name : {"userId", "placeId", "jobId"})
        seen[name] = server[name];
}

void Player::leave()
{
    // The flag is cleared before the request, so leaving twice sends only one.
    if (std::exchange(m_inGame, false))
        request(QUrl(m_site + "/Game/Leave"));
}

void Player::overwriteLogin() const
{
    // Starts from the stored object, so entries other than these three survive. A missing or
    // unreadable file counts as an empty object.
    QJsonObject storage = QJsonDocument::fromJson(load(LoginFiles::storage())).object();
    storage["UserId"] = QString::number(m_session["userId"].toInteger());
    storage["Username"] = m_session["name"];
    storage["DisplayName"] = m_session["displayName"];
    store(LoginFiles::storage(), compact(storage));
    store(LoginFiles::cookies(), m_session["cookie"].toString().toUtf8());
}

void Player::log(const QString &text)
{
    const QDateTime now = QDateTime::currentDateTimeUtc().addMSecs(m_clockOffset);
    m_log.write(u"%1,1.5,a,6 %2\n"_s.arg(now.toString(Qt::ISODateWithMs), text).toUtf8());
}

void Player::setTime(qint64 msecsSinceEpoch)
{
    // Only the distance to the real clock is kept. Set to 5,000 when the clock reads 2,000, it is
    // 3,000, and a line logged 500 ms later is stamped 5,500.
    m_clockOffset = msecsSinceEpoch - QDateTime::currentMSecsSinceEpoch();
}

QJsonObject Player::request(const QUrl &url, const QJsonObject &body)
{
    const QByteArray content = body.isEmpty() ? QByteArray() : compact(body);
    QTcpSocket socket;
    socket.connectToHost(url.host(), url.port());
    // The socket holds this back until it is connected, which happens within the wait below.
    socket.write((body.isEmpty() ? "GET " : "POST ") + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority)
                 + " HTTP/1.1\r\nHost: localhost\r\nCookie: .ROBLOSECURITY=" + m_session["cookie"].toString().toUtf8()
                 + "\r\nContent-Length: " + QByteArray::number(content.size()) + "\r\n\r\n" + content);

    // Every answer that matters here is one JSON object, so it is whole as soon as it parses.
    QByteArray answer;
    QJsonDocument json;
    while (json.isNull() && socket.waitForReadyRead(60'000)) {
        answer += socket.readAll();
        // Before the headers are complete, indexOf gives -1 and the text from position 3 on is
        // tried, which is no JSON. A body without JSON keeps the loop going until the connection
        // closes or 60 seconds pass in silence.
        json = QJsonDocument::fromJson(answer.mid(answer.indexOf("\r\n\r\n") + 4));
    }
    if (answer.startsWith("HTTP/1.1 200"))
        return json.object();
    // Reads like "/Game/Leave: HTTP/1.1 403 Forbidden". Without any answer, nothing follows the
    // colon.
    seen["failure"] = url.path() + ": " + answer.left(answer.indexOf('\r'));
    return {};
}
