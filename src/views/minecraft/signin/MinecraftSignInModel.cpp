#include "views/minecraft/signin/MinecraftSignInModel.h"

#include "core/Log.h"
#include "core/Observable.h"
#include "views/theme/Clipboard.h"

MinecraftSignInModel::MinecraftSignInModel(const Dependencies &services, SignInRequest *request, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_request(request)
{
}

QString MinecraftSignInModel::clientIDWarning() const
{
    return m_services.auth.clientID() ? QString() : errorText(SignInFailure(SignInFailure::Kind::NoClientID));
}

void MinecraftSignInModel::copyCodeAndOpen()
{
    Clipboard::copy(m_code.userCode);
    m_services.desktop.openURL(m_code.verificationURI.toString(QUrl::FullyEncoded));
}

void MinecraftSignInModel::addOffline(const QString &name)
{
    if (isValidOfflineName(name))
        complete(MCSession::offline(name));
}

void MinecraftSignInModel::cancel()
{
    m_signIn.cancel();
    if (m_request)
        m_request->cancel();
}

Task<> MinecraftSignInModel::signIn(CancelToken cancel)
{
    MinecraftAuth &auth = m_services.auth;
    try {
        enter(Requesting);
        m_code = co_await auth.microsoft().startDeviceCode(cancel);
        enter(Waiting);
        const MSToken token = co_await auth.microsoft().pollToken(m_code, cancel);
        enter(Finishing);
        complete(co_await auth.session(token, cancel));
    } catch (const std::exception &error) {
        m_failure = errorText(error);
        Log::auth.error("Minecraft sign-in failed: " + m_failure);
        enter(Failed);
    }
}

void MinecraftSignInModel::enter(Phase phase)
{
    publish(this, m_phase, phase, &MinecraftSignInModel::changed);
}

void MinecraftSignInModel::complete(const MCSession &session)
{
    if (m_request)
        m_request->complete({.account = m_services.provider.account(session), .secret = session.toSecret()});
}
