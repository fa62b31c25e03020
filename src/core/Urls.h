#pragma once

#include <QUrl>
#include <utility>

namespace Urls {

using Fields = QList<std::pair<QString, QString>>;

/// Outside text as one path segment or query value: everything but letters, digits and "-._~" is percent-encoded.
QString encode(const QString &text);

/// "a=1&b=2" with each name and value encoded, for a query or a form body.
QString query(const Fields &fields);

/// An http or https address with a host.
bool isWeb(const QUrl &url);

/// Whether both have the same scheme, host and port, where no port is the scheme's own.
bool isSameOrigin(const QUrl &one, const QUrl &other);

/// An https address, or a web address on this computer: nobody on the way can change what it answers.
bool isSecure(const QUrl &url);

} // namespace Urls
