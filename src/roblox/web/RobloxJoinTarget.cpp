#include "roblox/web/RobloxJoinTarget.h"

#include "core/Text.h"
#include "roblox/web/RobloxWire.h"

#include <QRandomGenerator>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using Kind = RobloxJoinTarget::Kind;

namespace {

constexpr qsizetype shownJobIdLength = 8;

/// The items that have a value, by lower-case name. The first of a name wins.
QHash<QString, QString> queryOf(const QUrl &url)
{
    QHash<QString, QString> items;
    for (const QByteArray &item : url.query(QUrl::FullyEncoded).toLatin1().split('&')) {
        const qsizetype equals = item.indexOf('=');
        const QString name = QUrl::fromPercentEncoding(item.left(equals)).toLower();
        if (equals >= 0 && !items.contains(name))
            items.insert(name, QUrl::fromPercentEncoding(item.mid(equals + 1)));
    }
    return items;
}

std::optional<qint64> placeInPath(const QUrl &url)
{
    const QStringList pieces = url.path().toLower().split('/', Qt::SkipEmptyParts);
    const qsizetype games = pieces.indexOf("games");
    return games < 0 ? std::nullopt : Text::integer(pieces.value(games + 1));
}

QString placeLauncherQuery(const RobloxJoinTarget &target, const QString &trackerId)
{
    const auto query = [&](const char *request, const QString &rest) {
        return u"?request=%1&browserTrackerId=%2&placeId=%3%4"_s.arg(request, trackerId,
                                                                     QString::number(target.placeId), rest);
    };
    const QString code = Urls::encode(target.code);
    switch (target.kind) {
    case Kind::Place:
        return query("RequestGame", "&isPlayTogetherGame=false");
    case Kind::Server:
        return query("RequestGameJob", "&gameId=" + code + "&isPlayTogetherGame=false");
    case Kind::PrivateServer:
        return query("RequestPrivateGame", "&linkCode=" + code);
    case Kind::PrivateAccess:
        return query("RequestPrivateGame", "&accessCode=" + code);
    }
    Q_UNREACHABLE();
}

bool fitsInURL(const QString &text)
{
    static const QRegularExpression misfit(R"([^A-Za-z0-9\-._~!$&'()*+,;=:@/?%]|%(?![0-9A-Fa-f]{2}))");
    return !text.contains(misfit);
}

} // namespace

RobloxJoinTarget RobloxJoinTarget::place(qint64 placeId)
{
    return {.kind = Kind::Place, .placeId = placeId};
}

RobloxJoinTarget RobloxJoinTarget::server(qint64 placeId, const QString &jobId)
{
    return {.kind = Kind::Server, .placeId = placeId, .code = jobId};
}

RobloxJoinTarget RobloxJoinTarget::privateServer(qint64 placeId, const QString &linkCode)
{
    return {.kind = Kind::PrivateServer, .placeId = placeId, .code = linkCode};
}

RobloxJoinTarget RobloxJoinTarget::privateAccess(qint64 placeId, const QString &accessCode)
{
    return {.kind = Kind::PrivateAccess, .placeId = placeId, .code = accessCode};
}

std::optional<RobloxJoinTarget> RobloxJoinTarget::parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (const auto number = Text::integer(trimmed))
        return place(*number);

    const QUrl url(trimmed);
    if (!url.isValid())
        return std::nullopt;
    const auto query = queryOf(url);
    auto placeId = Text::integer(query.value("placeid"));
    if (!placeId)
        placeId = placeInPath(url);
    if (!placeId)
        return std::nullopt;

    for (const char *name : {"privateserverlinkcode", "linkcode"}) {
        if (query.contains(name))
            return privateServer(*placeId, query[name]);
    }
    for (const char *name : {"gameinstanceid", "jobid", "gameid"}) {
        if (query.contains(name))
            return server(*placeId, query[name]);
    }
    return place(*placeId);
}

std::optional<RobloxJoinTarget::ShareLink> RobloxJoinTarget::shareLink(const QString &text)
{
    const QUrl url(text.trimmed());
    const auto query = queryOf(url);
    const bool isRoblox = url.host().contains("roblox") || url.host() == "navigation";
    if (!url.isValid() || !isRoblox || !url.path().contains("share", Qt::CaseInsensitive)
        || query.value("code").isEmpty())
        return std::nullopt;
    return ShareLink{.code = query["code"], .type = query.value("type", "Server")};
}

QString RobloxJoinTarget::summary() const
{
    const QString start = u"Place %1 · "_s.arg(placeId);
    if (kind == Kind::Server)
        return start + "server " + code.left(shownJobIdLength) + "…";
    return start + (isPrivate() ? "private server" : "any server");
}

QString RobloxJoinTarget::deepLink() const
{
    QString link = "roblox://experiences/start?placeId=" + QString::number(placeId);
    switch (kind) {
    case Kind::Place:
        return link;
    case Kind::Server:
        return link + "&gameInstanceId=" + Urls::encode(code);
    case Kind::PrivateServer:
        return link + "&linkCode=" + Urls::encode(code);
    case Kind::PrivateAccess:
        return link + "&accessCode=" + Urls::encode(code);
    }
    Q_UNREACHABLE();
}

QString RobloxJoinTarget::inviteLink(const Endpoints &endpoints) const
{
    if (kind != Kind::PrivateServer)
        return deepLink();
    return endpoints.base(Service::RobloxSite) + "/games/" + QString::number(placeId)
         + "?privateServerLinkCode=" + Urls::encode(code);
}

std::optional<QString> RobloxJoinTarget::playerURL(const QString &ticket, const Endpoints &endpoints,
                                                   const QDateTime &now) const
{
    if (ticket.isEmpty())
        return std::nullopt;
    const QString trackerId =
        QString::number(QRandomGenerator::system()->bounded(qint64(100'000'000'000), qint64(1'000'000'000'000)));
    const QString request =
        endpoints.base(Service::RobloxSite) + "/Game/PlaceLauncher.ashx" + placeLauncherQuery(*this, trackerId);
    return "roblox-player:1+launchmode:play+gameinfo:" + (fitsInURL(ticket) ? ticket : RobloxWire::encodeAll(ticket))
         + "+launchtime:" + QString::number(now.toMSecsSinceEpoch()) + "+placelauncherurl:"
         + RobloxWire::encodeAll(request) + "+browsertrackerid:" + trackerId + "+robloxLocale:en_us+gameLocale:en_us";
}
