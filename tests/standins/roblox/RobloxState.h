#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QSet>

/// Everything that the stand-in for Roblox knows. A test reads and changes it directly; references to users and games
/// stay valid as more are added.
struct RobloxState {
    enum class Presence { Offline, Online, InGame, Studio };

    struct Look {
        QString type = "R15";
        QList<qint64> assets;
        QJsonObject bodyColors{{"headColorId", 24}, {"torsoColorId", 23}};
        QJsonObject scales{{"height", 1}, {"width", 1}};

        bool operator==(const Look &) const = default;
    };

    struct Outfit {
        qint64 id = 0;
        QString name;
        Look look;
    };

    struct Asset {
        QString name;
        QString type;
    };

    struct FriendRequest {
        qint64 from = 0;
        QDateTime sentAt = QDateTime::currentDateTimeUtc();
    };

    struct User {
        qint64 id = 0;
        QString name;
        QString displayName;
        /// The session that `addUser` opened.
        QString cookie;

        Presence presence = Presence::Offline;
        std::optional<qint64> placeId;
        std::optional<QString> jobId;
        /// The presence service then names the place but not the server, as it does for every private server.
        bool hidesServer = false;

        QList<qint64> friends;
        /// Incoming, oldest first.
        QList<FriendRequest> requests;
        /// Friend requests that this user sends are met with a captcha, or refused with this message.
        bool needsCaptcha = false;
        std::optional<QString> requestRefusal;

        Look look;
        QList<Outfit> outfits;
        /// Assets that this user is refused when putting them on.
        QSet<qint64> unownedAssets;
        /// Goes up with each redraw, and is part of the address of the user's pictures.
        int pictureVersion = 1;

        /// Place ids, latest first.
        QList<qint64> recentGames;
    };

    struct Server {
        QString jobId;
        int playing = 0;
        int ping = 40;
    };

    struct PrivateServer {
        qint64 id = 0;
        QString name;
        qint64 owner = 0;
        /// Who sees it in their lists, beside the owner. The link admits anyone.
        QList<qint64> members;
        QString linkCode;
        QString accessCode;
        QString jobId;
        int playing = 0;
    };

    /// One place. Several may share a universe, whose root is then the one with the lowest id.
    struct Game {
        qint64 placeId = 0;
        qint64 universeId = 0;
        QString name;
        QString description;
        QString creator = "Lantern Works";
        bool creatorVerified = false;
        QString genre = "All";
        int maxPlayers = 12;
        qint64 playing = 0;
        qint64 visits = 0;
        qint64 favorites = 0;
        qint64 upVotes = 0;
        qint64 downVotes = 0;
        QDateTime created = QDateTime::fromString("2021-03-04T05:06:07.123Z", Qt::ISODateWithMs);
        QDateTime updated = QDateTime::currentDateTimeUtc().addDays(-3);
        int screenshots = 3;
        QList<Server> servers;
        QList<PrivateServer> privateServers;
    };

    struct ExploreRow {
        QString title;
        QList<qint64> placeIds;
    };

    struct ShareLink {
        qint64 placeId = 0;
        /// Of a private server; without one the link leads to the game.
        std::optional<QString> linkCode;
        QString status = "Valid";
    };

    /// A client that was let into a server.
    struct Join {
        qint64 userId = 0;
        qint64 placeId = 0;
        QString jobId;
        bool isPrivate = false;

        bool operator==(const Join &) const = default;
    };

    /// A signed-in user whose display name is `name` unless given.
    User &addUser(qint64 id, const QString &name, const QString &displayName = {});
    User &user(qint64 id) { return users.at(id); }
    /// The cookie of a further session.
    QString signIn(qint64 userId);
    /// From now on all the user's cookies are refused.
    void expire(qint64 userId);
    void befriend(qint64 first, qint64 second);
    void addFriendRequest(qint64 from, qint64 to);
    void setInGame(qint64 userId, qint64 placeId, const std::optional<QString> &jobId);

    /// Its universe is `placeId` + 1000000 unless given. It has no servers yet.
    Game &addGame(qint64 placeId, const QString &name, std::optional<qint64> universeId = {});
    Game &game(qint64 placeId) { return games.at(placeId); }
    /// Null for an unknown universe.
    const Game *rootPlace(qint64 universeId) const;
    /// Yields the job id, which is made up unless given.
    QString addServer(qint64 placeId, int playing, const QString &jobId = {});
    /// Makes up its id and codes.
    PrivateServer &addPrivateServer(qint64 placeId, const QString &name, qint64 owner);

    std::map<qint64, User> users;
    /// User ids by cookie.
    QHash<QString, qint64> sessions;
    /// User ids by the launch tickets that nobody has redeemed yet.
    QHash<QString, qint64> tickets;
    std::map<qint64, Game> games;
    QList<ExploreRow> exploreRows;
    /// By code.
    QHash<QString, ShareLink> shareLinks;
    QHash<qint64, Asset> assets;
    QList<Join> joins;

    /// The IP-location service gives this for every address.
    QJsonObject location{{"city", "Frankfurt am Main"}, {"region", "Hesse"}, {"country", "DE"}};
    /// The login page signs this user in by itself, as if the form had been filled in.
    std::optional<QString> autoSignIn;
};
