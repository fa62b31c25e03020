#pragma once

#include "core/Task.h"
#include "views/theme/Picture.h"

/// A picture from the web. It shows the placeholder while it loads, when it fails and when `url` is empty.
class RemoteImage : public Picture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl url MEMBER m_url WRITE setUrl NOTIFY urlChanged)

public:
    using Picture::Picture;

    void setUrl(const QUrl &url);

signals:
    void urlChanged();

private:
    Task<> load(CancelToken cancel);

    QUrl m_url;
    Latest m_loading;
};
