#pragma once

#include "roblox/web/RobloxAuth.h"
#include "roblox/web/RobloxFriend.h"

/// Turns lists of ids into maps, in batches. No lookup fails: an id without a usable answer has no entry, and an
/// expired session goes unnoticed.
class RobloxLookups {
public:
    struct PresenceEntry {
        RobloxFriend::Presence presence = RobloxFriend::Presence::Offline;
        std::optional<QString> location;
        std::optional<qint64> placeId;
        std::optional<QString> jobId;

        bool operator==(const PresenceEntry &) const = default;
    };

    struct Names {
        QString name;
        QString displayName;
    };

    using Pictures = QHash<qint64, QUrl>;

    RobloxLookups(HTTP &http, const Endpoints &endpoints);

    Task<QHash<qint64, PresenceEntry>> presence(QList<qint64> userIds, QString cookie, CancelToken cancel);
    Task<QHash<qint64, Names>> names(QList<qint64> userIds, QString cookie, CancelToken cancel);
    Task<Pictures> headshots(QList<qint64> userIds, CancelToken cancel);
    Task<Pictures> icons(QList<qint64> universeIds, CancelToken cancel);

    /// Any picture of the thumbnails service. `pathAndQuery` has "%1" in the place of a batch's ids.
    Task<Pictures> thumbnails(QString pathAndQuery, QList<qint64> ids, qsizetype batchSize, CancelToken cancel);
    static std::optional<QUrl> picture(const Pictures &pictures, qint64 id);

private:
    Task<LenientJson> post(QUrl url, QString cookie, QJsonValue json, CancelToken cancel);

    HTTP &m_http;
    const Endpoints &m_endpoints;
    RobloxAuth m_auth;
};
