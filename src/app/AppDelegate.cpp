#include "app/AppDelegate.h"

#include <QCoreApplication>
#include <QFileOpenEvent>

AppDelegate::AppDelegate()
{
    QCoreApplication::instance()->installEventFilter(this);
}

void AppDelegate::open(const QStringList &urls)
{
    if (m_onOpenURLs)
        m_onOpenURLs(urls);
    else
        m_pending << urls;
}

void AppDelegate::setOnOpenURLs(OnOpenURLs onOpenURLs)
{
    m_onOpenURLs = std::move(onOpenURLs);
    if (!m_pending.isEmpty())
        m_onOpenURLs(std::exchange(m_pending, {}));
}

bool AppDelegate::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::FileOpen)
        return false;
    open({static_cast<QFileOpenEvent *>(event)->url().toString(QUrl::FullyEncoded)});
    return true;
}
