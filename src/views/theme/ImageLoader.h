#pragma once

#include "core/Async.h"
#include "core/HTTP.h"

#include <QCache>
#include <QImage>

/// Fetches and decodes pictures from the web, and keeps the most recently used in memory.
class ImageLoader {
public:
    explicit ImageLoader(HTTP &http);

    /// Null when it isn't in memory.
    QImage cached(const QUrl &url) const;
    /// Null when the address isn't http(s) or doesn't answer with a picture.
    Task<QImage> load(QUrl url, CancelToken cancel);
    bool isIdle() const { return m_fetching.isEmpty(); }

private:
    Task<> fetch(QUrl url, Semaphore::Permit permit, Event done);

    HTTP &m_http;
    QCache<QUrl, QImage> m_cache;
    QHash<QUrl, Event> m_fetching;
    Semaphore m_requests;
    CancelSource m_lifetime;
};
