/*
 * Runs one sign-in: the model follows its phases, the web view feeds it cookies, and its success
 * completes the request. The browser comes from a plugin that is loaded when the page is first
 * shown, and a failure to get one becomes text for the sheet.
 */
#include "views/roblox/signin/RobloxSignInSheet.h"

#include "platform/Wording.h"
#include "views/roblox/signin/SignInBrowser.h"

#include <QPluginLoader>

RobloxSignInSheet::RobloxSignInSheet(std::unique_ptr<RobloxSignInModel> model, SignInRequest &request,
                                     QString pluginFolder, QObject *parent)
    : QObject(parent)
    , m_model(std::move(model))
    , m_pluginFolder(std::move(pluginFolder))
{
    connect(m_model.get(), &RobloxSignInModel::phaseChanged, this, &RobloxSignInSheet::changed);
    connect(m_model.get(), &RobloxSignInModel::succeeded, &request, &SignInRequest::complete);
    // When the request finishes, by success or otherwise, the model is told to stop.
    connect(&request, &SignInRequest::finished, m_model.get(), &RobloxSignInModel::cancel);
    // Comes after the connections, so that a phase change it causes is heard.
    m_model->setOpen(true);
}

bool RobloxSignInSheet::isVerifying() const
{
    return m_model->phase() == RobloxSignInModel::Phase::Verifying;
}

QString RobloxSignInSheet::footer() const
{
    return m_model->phase() == RobloxSignInModel::Phase::Failed ? m_model->failure()
                                                                : platform::wording().signInPrivacyNote;
}

void RobloxSignInSheet::showLoginPage(QQuickItem *area)
{
    // The loader's destructor doesn't unload the plugin, so its code stays in place for the web
    // view after this method returns.
    QPluginLoader loader(m_pluginFolder + "/oryn_websignin");
    auto *browser = qobject_cast<SignInBrowser *>(loader.instance());
    // The callbacks hold a bare pointer to the model. That works because m_webView is declared
    // after m_model and so is destroyed before it.
    if (browser)
        m_webView =
            browser->open(*area, {.url = m_model->loginPage(),
                                  .userAgent = RobloxAuth::userAgent,
                                  .cookieAdded = std::bind_front(&RobloxSignInModel::cookieAdded, m_model.get()),
                                  .cookieRemoved = std::bind_front(&RobloxSignInModel::cookieRemoved, m_model.get())});
    if (m_webView)
        return;
    // With a browser at hand, it was open() that gave null; without one, the loader knows the
    // reason.
    m_browserFailure = browser ? "The web engine couldn't start." : loader.errorString();
    emit changed();
}
