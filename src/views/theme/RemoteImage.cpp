/*
 * Loads the picture of `url` through the image loader of the item's ViewEngine.
 */
#include "views/theme/RemoteImage.h"

#include "views/theme/ViewEngine.h"

void RemoteImage::setUrl(const QUrl &url)
{
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
    detach(load(m_loading.next()));
}

Task<> RemoteImage::load(CancelToken cancel)
{
    auto *engine = qobject_cast<ViewEngine *>(qmlEngine(this));
    if (!engine)
        throw Error("A RemoteImage needs a ViewEngine.");
    // A cached picture shows at once; otherwise this null image takes the previous picture away
    // while the new one loads.
    setImage(engine->images().cached(m_url));
    if (!loaded())
        setImage(co_await engine->images().load(m_url, cancel));
}
