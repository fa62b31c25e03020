#pragma once

#include <QNetworkCookie>
#include <QQuickItem>
#include <QUrl>
#include <functional>
#include <memory>

/// What the web engine's plugin offers. It shares no code with the program, only this interface and Qt.
class SignInBrowser {
public:
    struct Visit {
        QUrl url;
        QString userAgent;
        std::function<void(const QNetworkCookie &)> cookieAdded;
        std::function<void(const QNetworkCookie &)> cookieRemoved;
    };

    virtual ~SignInBrowser() = default;

    /// Fills `area` with a web view for as long as the result lives. It starts with no cookies, cache or storage, and
    /// leaves none behind. Null when the view can't be made.
    virtual std::unique_ptr<QObject> open(QQuickItem &area, const Visit &visit) = 0;
};

Q_DECLARE_INTERFACE(SignInBrowser, "com.tov.launcher.SignInBrowser/1")
