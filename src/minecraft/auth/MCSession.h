#pragma once

#include <QDateTime>
#include <optional>

/// A Minecraft account's secret: who the player is, and the tokens that a launch and a renewal need.
struct MCSession {
    enum class Kind { Msa, Offline };

    Kind kind = Kind::Offline;
    QString uuid;
    QString name;
    QString accessToken;
    QDateTime expiresAt;
    std::optional<QString> refreshToken;
    std::optional<QString> xuid;

    /// The session of a player without a Microsoft account. It never expires.
    static MCSession offline(const QString &name);

    /// Nothing for bytes that aren't a session.
    static std::optional<MCSession> fromSecret(const QByteArray &secret);
    QByteArray toSecret() const;

    bool operator==(const MCSession &) const = default;
};

/// The UUID that a server in offline mode gives the player of this name, without hyphens.
QString offlineUUID(const QString &name);

/// Three to sixteen ASCII letters, digits and underscores.
bool isValidOfflineName(const QString &name);
