#pragma once

#include "roblox/web/RobloxLookups.h"

/// One account's friends and friend requests. Every call throws `RobloxAuth::Failure::expired` for a dead cookie.
class RobloxFriends {
public:
    /// A user in a list of requests or of friends.
    struct Request {
        qint64 id = 0;
        QString name;
        QString displayName;
        std::optional<QUrl> avatarURL;
        /// Never set in a list of friends.
        std::optional<QDateTime> sentAt;

        bool operator==(const Request &) const = default;
    };

    /// As seen by the user whom `statuses` is asked about.
    enum class Status { Friends, NotFriends, Sent, Received };

    struct SendResult {
        enum class Kind { Sent, AlreadyFriends, CaptchaRequired, Failed };

        Kind kind = Kind::Sent;
        /// Why it `Failed`.
        QString message;

        bool operator==(const SendResult &) const = default;
    };

    RobloxFriends(HTTP &http, const Endpoints &endpoints);

    /// The service's word for it, such as "RequestSent".
    static QString statusText(Status status);

    /// Incoming requests, newest first; paging stops at a thousand.
    Task<QList<Request>> requests(QString cookie, CancelToken cancel);
    /// By display name.
    Task<QList<Request>> friends(QString userId, QString cookie, CancelToken cancel);
    /// The same with each one's presence: those in a game first, then in Studio, online and offline.
    Task<QList<RobloxFriend>> friendsWithPresence(QString userId, QString cookie, CancelToken cancel);
    Task<QHash<qint64, Status>> statuses(QString userId, QList<qint64> others, QString cookie, CancelToken cancel);

    /// These four say whether the service agreed.
    Task<bool> accept(qint64 userId, QString cookie, CancelToken cancel);
    Task<bool> decline(qint64 userId, QString cookie, CancelToken cancel);
    Task<bool> declineAll(QString cookie, CancelToken cancel);
    Task<bool> unfriend(qint64 userId, QString cookie, CancelToken cancel);

    Task<SendResult> send(qint64 userId, QString cookie, CancelToken cancel);

private:
    Task<QList<Request>> listedFriends(QString userId, QString cookie, CancelToken cancel);
    Task<QList<Request>> completed(QList<Request> users, QString cookie, CancelToken cancel);
    Task<bool> act(qint64 userId, QString action, QString cookie, CancelToken cancel);
    QUrl userURL(const QString &userId, const QString &rest) const;

    const Endpoints &m_endpoints;
    RobloxAuth m_auth;
    RobloxLookups m_lookups;
};
