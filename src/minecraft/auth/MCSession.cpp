#include "minecraft/auth/MCSession.h"

#include "core/Stored.h"
#include "core/StrictJson.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

/// The start of the year 4001, in seconds since 2001.
constexpr double distantFuture = 63'113'904'000;

QString kindText(MCSession::Kind kind)
{
    return kind == MCSession::Kind::Msa ? "msa" : "offline";
}

MCSession::Kind readKind(const StrictJson &json)
{
    for (const auto kind : {MCSession::Kind::Msa, MCSession::Kind::Offline}) {
        if (json.text() == kindText(kind))
            return kind;
    }
    json.fail("a kind of session");
}

} // namespace

MCSession MCSession::offline(const QString &name)
{
    return {.kind = Kind::Offline,
            .uuid = offlineUUID(name),
            .name = name,
            .accessToken = "0",
            .expiresAt = Stored::dateSince2001(distantFuture)};
}

std::optional<MCSession> MCSession::fromSecret(const QByteArray &secret)
{
    try {
        const StrictJson json = StrictJson::parse(secret);
        return MCSession{.kind = readKind(json["kind"]),
                         .uuid = json["uuid"].text(),
                         .name = json["name"].text(),
                         .accessToken = json["accessToken"].text(),
                         .expiresAt = json["expiresAt"].dateSince2001(),
                         .refreshToken = json["refreshToken"].optional(&StrictJson::text),
                         .xuid = json["xuid"].optional(&StrictJson::text)};
    } catch (const DecodeError &) {
        return std::nullopt;
    }
}

QByteArray MCSession::toSecret() const
{
    QJsonObject json{{"kind", kindText(kind)},
                     {"uuid", uuid},
                     {"name", name},
                     {"accessToken", accessToken},
                     {"expiresAt", Stored::secondsSince2001(expiresAt)}};
    Stored::put(json, "refreshToken", refreshToken);
    Stored::put(json, "xuid", xuid);
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

QString offlineUUID(const QString &name)
{
    // A version 3 UUID, but of the bare text: the game puts no namespace in front.
    QByteArray bytes = QCryptographicHash::hash("OfflinePlayer:" + name.toUtf8(), QCryptographicHash::Md5);
    bytes[6] = char((bytes[6] & 0x0F) | 0x30);
    bytes[8] = char((bytes[8] & 0x3F) | 0x80);
    return QString::fromLatin1(bytes.toHex());
}

bool isValidOfflineName(const QString &name)
{
    static const QRegularExpression rule(QRegularExpression::anchoredPattern("[A-Za-z0-9_]{3,16}"));
    return rule.match(name).hasMatch();
}
