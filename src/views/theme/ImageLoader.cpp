/*
 * Serves pictures from memory, or downloads them with one request at a time per address. load()
 * either starts fetch() or joins the one under way; fetch() fills the cache and sets the event
 * that the callers wait for, who then read the cache.
 */
#include "views/theme/ImageLoader.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// Counted in decoded bytes: 1280 by 1280 pixels at 4 bytes each take 6.25 MiB, so seven pictures
// of that size fit.
constexpr qsizetype cacheBytes = 48 * 1024 * 1024;
constexpr int requestsAtOnce = 12;
constexpr int longestSide = 1280;

QImage decode(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // Not SVG, which can refer to local files.
    if (!QByteArrayList{"png", "jpeg", "webp", "gif"}.contains(reader.format()))
        return {};
    if (const QSize size = reader.size(); std::max(size.width(), size.height()) > longestSide)
        reader.setScaledSize(size.scaled(longestSide, longestSide, Qt::KeepAspectRatio));
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

ImageLoader::ImageLoader(HTTP &http)
    : m_http(http)
    , m_cache(cacheBytes)
    , m_requests(requestsAtOnce)
{
}

QImage ImageLoader::cached(const QUrl &url) const
{
    const QImage *image = m_cache.object(url);
    return image ? *image : QImage();
}

Task<QImage> ImageLoader::load(QUrl url, CancelToken cancel)
{
    if (url.scheme() != "https" && url.scheme() != "http")
        co_return QImage();
    cancel = cancel | m_lifetime.token();

    // A row that scrolls away while it waits here costs no request.
    Semaphore::Permit permit = co_await m_requests.acquire(cancel);
    if (!m_cache.contains(url)) {
        const bool first = !m_fetching.contains(url);
        const Event done = m_fetching[url];
        if (first)
            detach(fetch(url, permit, done));
        // fetch() has its own copy of the permit, so a caller that merely waits gives its own
        // back.
        permit.reset();
        co_await done.wait(cancel);
    }
    co_return cached(url);
}

Task<> ImageLoader::fetch(QUrl url, [[maybe_unused]] Semaphore::Permit permit, Event done)
{
    // The loader's own token, not a caller's, since others may wait for the same picture.
    const CancelToken cancel = m_lifetime.token();
    const auto response = co_await orNothing(m_http.data({.url = url}, cancel));
    if (response && response->isSuccess()) {
        const QImage image = co_await inBackground([bytes = response->body] { return decode(bytes); }, cancel);
        if (!image.isNull())
            m_cache.insert(url, new QImage(image), image.sizeInBytes());
    }
    // Removed before the callers wake, so that one who asks again after a failure starts a new
    // fetch.
    m_fetching.remove(url);
    done.set();
}
