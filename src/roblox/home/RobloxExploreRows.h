#pragma once

#include "roblox/home/RobloxGameTile.h"

#include <QObject>

struct RobloxSortRow {
    QString id;
    QString title;
    QList<RobloxGameTile> games;
};

/// The rows of experiences that Roblox offers everyone.
class RobloxExploreRows : public QObject {
    Q_OBJECT

public:
    RobloxExploreRows(HTTP &http, const Endpoints &endpoints, Clock &clock);

    const QList<RobloxSortRow> &sorts() const { return m_sorts; }

    /// Without `force`, rows that are less than ten minutes old are kept. A failure changes nothing.
    Task<> loadSorts(bool force, CancelToken cancel);

signals:
    void changed();

private:
    HTTP &m_http;
    const Endpoints &m_endpoints;
    Clock &m_clock;
    RobloxLookups m_lookups;
    QList<RobloxSortRow> m_sorts;
    Instant m_sortsLoadedAt;
    Latest m_load;
};
