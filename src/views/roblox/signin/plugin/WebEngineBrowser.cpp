#include "views/roblox/signin/SignInBrowser.h"

#include <QOpenGLContext>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWebEngineProfile>
#include <QWebEngineCookieStore>
#include <QtWebEngineQuick>

namespace {

/// The web view has no public C++ class.
constexpr char viewSource[] = "import QtQuick\nimport QtWebEngine\nWebEngineView { anchors.fill: parent }";

class PrivateWebView : public QObject {
public:
    bool show(QQuickItem &area, const SignInBrowser::Visit &visit)
    {
        m_profile.setOffTheRecord(true);
        m_profile.setHttpUserAgent(visit.userAgent);
        connect(m_profile.cookieStore(), &QWebEngineCookieStore::cookieAdded, this, visit.cookieAdded);
        connect(m_profile.cookieStore(), &QWebEngineCookieStore::cookieRemoved, this, visit.cookieRemoved);

        QQmlComponent component(qmlEngine(&area));
        component.setData(viewSource, QUrl("qrc:/SignInWebView.qml"));
        m_view.reset(component.createWithInitialProperties(
            {{"parent", QVariant::fromValue(&area)}, {"profile", QVariant::fromValue(&m_profile)}, {"focus", true}}));
        if (!m_view) {
            qWarning().noquote() << component.errorString();
            return false;
        }
        // Set only now: a page that began to load before the profile was in place would use the shared one.
        m_view->setProperty("url", visit.url);
        return true;
    }

private:
    QQuickWebEngineProfile m_profile;
    /// After the profile, which must outlive it.
    std::unique_ptr<QObject> m_view;
};

} // namespace

class WebEngineBrowser : public QObject, public SignInBrowser {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.tov.launcher.SignInBrowser/1")
    Q_INTERFACES(SignInBrowser)

public:
    std::unique_ptr<QObject> open(QQuickItem &area, const Visit &visit) override
    {
        // The web engine draws through an OpenGL context that it shares. Only a program that draws with OpenGL itself
        // makes one before its window, because that loads the driver; under any other renderer the engine makes its
        // own now, and warns once that it would rather have been started before the application.
        if (!QOpenGLContext::globalShareContext())
            QtWebEngineQuick::initialize();
        auto view = std::make_unique<PrivateWebView>();
        return view->show(area, visit) ? std::move(view) : nullptr;
    }
};

#include "WebEngineBrowser.moc"
