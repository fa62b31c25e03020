#pragma once

#include "core/Endpoints.h"
#include "standins/http/StandInServer.h"

/// Microsoft's identity platform, Xbox Live, the Minecraft services and the player heads. Each step accepts only a
/// token that the step before it issued.
class MicrosoftStandIn {
public:
    static constexpr auto clientId = "0b1c2d3e-4f50-4617-8293-a4b5c6d7e8f9";
    static constexpr auto userCode = "K7QD4MXP";

    struct Player {
        QString name;
        /// What XSTS refuses the player with.
        std::optional<qint64> xboxError;
        bool ownsGame = true;
    };

    MicrosoftStandIn();

    void attach(Endpoints &endpoints) const;

    /// Adds or changes a player, and gives a refresh token of theirs.
    QString enroll(const Player &player);
    /// What the user does on the verification page.
    void approve(const Player &player);
    void decline() { m_declined = true; }
    /// For a demo, where nobody visits that page: each code is approved for `player` after a few polls.
    void approveEventually(const Player &player) { m_eventualPlayer = player; }
    void revokeRefreshTokens();

    static QString uuidOf(const QString &name);
    QStringList issuedTokens() const { return m_tokens.keys(); }

    StandInServer server;

private:
    struct Token {
        QString kind;
        QString player;
    };

    QString issue(const QString &kind, const QString &player);
    std::optional<Player> holder(const QString &kind, const QString &token) const;

    Reply deviceCode(const ServedRequest &request);
    Reply token(const ServedRequest &request);
    Reply grant(const QString &player);
    Reply authenticate(const ServedRequest &request);
    Reply authorize(const ServedRequest &request);
    Reply logIn(const ServedRequest &request);
    Reply profile(const ServedRequest &request) const;

    QMap<QString, Player> m_players;
    QMap<QString, Token> m_tokens;
    QString m_deviceCode;
    int m_polls = 0;
    std::optional<QString> m_approved;
    bool m_declined = false;
    std::optional<Player> m_eventualPlayer;
};
