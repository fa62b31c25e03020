#pragma once

#include "roblox/live/LogTail.h"
#include "roblox/web/RobloxPrivateLink.h"

/// What one player log has told about its client so far.
struct LogState {
    struct Server {
        std::optional<QString> jobId;
        std::optional<qint64> placeId;
        /// The private join request that led here. Teleports within the game keep it.
        std::optional<RobloxJoinTarget> privateTarget;
    };
    struct Disconnect {
        qint64 reason = 0;
        QDateTime at;
    };
    /// Another user signed in on this client.
    struct Hijack {
        QString by;
        QDateTime at;
    };

    LogTail tail;
    /// The first user who signed in.
    std::optional<QString> userId;
    Server server;
    /// The server before the latest join.
    Server prior;
    /// A private join request that waits for its join.
    std::optional<RobloxJoinTarget> pendingPrivate;
    std::optional<Disconnect> disconnect;
    std::optional<QString> kickMessage;
    std::optional<Hijack> hijack;
    /// The disconnect or the takeover has been taken into work.
    bool handled = false;
    /// Oryn has dealt with the taken-over window.
    bool closed = false;

    /// Applies one line; one without a time counts as written `now`. Yields the link when the line shows the log's
    /// user arriving in a private server through one.
    std::optional<RobloxPrivateLink> parse(const QString &line, const QDateTime &now);

private:
    void join(const RobloxLog::Join &join);
    std::optional<RobloxPrivateLink> signIn(const QString &user, const QDateTime &at);
};
