#pragma once

#include "roblox/web/RobloxLookups.h"

#include <QJsonObject>

/// Reads and changes how an account looks. A change always acts on the account whose cookie is given.
class RobloxAvatar {
public:
    /// A worn asset.
    struct Item {
        qint64 id = 0;
        QString name;
        /// May be empty.
        QString type;
        /// For the caller to fill from `assetIcons`.
        std::optional<QUrl> thumbURL;

        bool operator==(const Item &) const = default;
    };

    struct Outfit {
        qint64 id = 0;
        QString name;
        std::optional<QUrl> thumbURL;

        bool operator==(const Outfit &) const = default;
    };

    struct Look {
        /// "R6" or "R15".
        QString type;
        QList<Item> items;
        /// Never interpreted: these two go back to the service as they came.
        QJsonObject bodyColors;
        QJsonObject scales;

        QList<qint64> itemIds() const;
    };

    RobloxAvatar(HTTP &http, const Endpoints &endpoints);

    Task<Look> look(QString cookie, CancelToken cancel);
    Task<Look> look(qint64 userId, QString cookie, CancelToken cancel);
    /// The first fifty that can be edited, with their pictures.
    Task<QList<Outfit>> outfits(QString userId, QString cookie, CancelToken cancel);
    Task<Look> outfit(qint64 outfitId, QString cookie, CancelToken cancel);

    Task<> setAvatarType(QString type, QString cookie, CancelToken cancel);
    /// Wears exactly these, and yields those that the service refused.
    Task<QList<qint64>> wear(QList<qint64> assetIds, QString cookie, CancelToken cancel);
    /// Yields the number of refused assets. Colours and scales that the service won't take are no failure.
    Task<qsizetype> apply(Look look, QString cookie, CancelToken cancel);
    /// Asks for new pictures of the avatar. Like the two lookups below, it never fails.
    Task<> redraw(QString cookie, CancelToken cancel);

    Task<std::optional<QUrl>> bodyShot(QString userId, CancelToken cancel);
    Task<RobloxLookups::Pictures> assetIcons(QList<qint64> assetIds, CancelToken cancel);

private:
    Task<Look> lookAt(QString path, QString cookie, CancelToken cancel);
    Task<HttpResponse> post(QString change, QJsonObject json, QString cookie, CancelToken cancel);

    const Endpoints &m_endpoints;
    RobloxAuth m_auth;
    RobloxLookups m_lookups;
};
