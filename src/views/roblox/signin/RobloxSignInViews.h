/*
 * Keeps what a sign-in needs, so that QML has to supply only the parent and the request.
 */
#pragma once

#include "views/roblox/signin/RobloxSignInSheet.h"

class RobloxSignInViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes it")

public:
    RobloxSignInViews(HTTP &http, const Endpoints &endpoints, Clock &clock, QString pluginFolder);

    Q_INVOKABLE RobloxSignInSheet *sheet(QObject *parent, SignInRequest *request);

private:
    /* Not owned; all three must outlive the factory. */
    HTTP &m_http;
    const Endpoints &m_endpoints;
    Clock &m_clock;
    QString m_pluginFolder;
};
