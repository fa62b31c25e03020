#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

/// Takes the links that Oryn is asked to open, and keeps those that come before anything can launch them.
/// Links stay text throughout, because `QUrl` would rewrite the escapes in a launch string.
class AppDelegate : public QObject {
public:
    using OnOpenURLs = std::function<void(const QStringList &urls)>;

    /// Also takes the links that the system delivers as events to the application.
    AppDelegate();

    void open(const QStringList &urls);
    /// Hands over the links that have waited, in one call.
    void setOnOpenURLs(OnOpenURLs onOpenURLs);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    OnOpenURLs m_onOpenURLs;
    QStringList m_pending;
};
