/*
 * Builds encoded query text and classifies addresses by their scheme, host and port.
 */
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

bool Urls::isSameOrigin(const QUrl &one, const QUrl &other)
{
    const auto portOf = [](const QUrl &url) { return url.port(url.scheme() == "https" ? 443 : 80); };
    return one.scheme() == other.scheme() && one.host() == other.host() && portOf(one) == portOf(other);
}

bool Urls::isSecure(const QUrl &url)
{
    // A host name that isn't an IP address gives a null QHostAddress, which is no loopback, so
    // "localhost" is compared by name.
    const bool isLoopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    return isWeb(url) && (url.scheme() == "https" || isLoopback);
}
