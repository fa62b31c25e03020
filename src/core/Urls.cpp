#include "core/Urls.h"

#include <QHostAddress>

QString Urls::encode(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString Urls::query(const Fields &fields)
{
    QStringList pairs;
    for (const auto &[name, value] : fields)
        pairs << encode(name) + '=' + encode(value);
    return pairs.join('&');
}

bool Urls::isWeb(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "https" || url.scheme() == "http");
}

bool Urls::isSecure(const QUrl &url)
{
    const bool isLoopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    return isWeb(url) && (url.scheme() == "https" || isLoopback);
}
