#pragma once

#include "core/Endpoints.h"

#include <QDateTime>
#include <optional>

/// Where a Roblox client is to go. Its links are text, because `QUrl` would rewrite their escapes.
struct RobloxJoinTarget {
    enum class Kind { Place, Server, PrivateServer, PrivateAccess };

    /// A link that names its target only by a code; `RobloxShareLinks` asks Roblox what it stands for.
    struct ShareLink {
        QString code;
        QString type;

        bool operator==(const ShareLink &) const = default;
    };

    /// Any server of the place.
    static RobloxJoinTarget place(qint64 placeId);
    static RobloxJoinTarget server(qint64 placeId, const QString &jobId);
    static RobloxJoinTarget privateServer(qint64 placeId, const QString &linkCode);
    static RobloxJoinTarget privateAccess(qint64 placeId, const QString &accessCode);

    /// Reads a pasted place number, game link, private-server link or deep link.
    static std::optional<RobloxJoinTarget> parse(const QString &text);
    static std::optional<ShareLink> shareLink(const QString &text);

    bool isPrivate() const { return kind == Kind::PrivateServer || kind == Kind::PrivateAccess; }
    QString summary() const;
    /// The link that the Roblox app follows as its own signed-in user.
    QString deepLink() const;
    /// A link to give to other people: the web link of a `PrivateServer`, else the deep link.
    QString inviteLink(const Endpoints &endpoints) const;
    /// The client's launch argument, which signs it in with `ticket`. Nothing without a ticket.
    std::optional<QString> playerURL(const QString &ticket, const Endpoints &endpoints, const QDateTime &now) const;

    bool operator==(const RobloxJoinTarget &) const = default;

    Kind kind = Kind::Place;
    qint64 placeId = 0;
    /// The job id, the link code or the access code, as `kind` says; empty for a place.
    QString code;
};
