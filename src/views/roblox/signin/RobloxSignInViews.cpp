/*
 * Gives each sheet a new sign-in model of its own, so no phase carries over from an earlier
 * attempt.
 */
#include "views/roblox/signin/RobloxSignInViews.h"

RobloxSignInViews::RobloxSignInViews(HTTP &http, const Endpoints &endpoints, Clock &clock, QString pluginFolder)
    : m_http(http)
    , m_endpoints(endpoints)
    , m_clock(clock)
    , m_pluginFolder(std::move(pluginFolder))
{
}

RobloxSignInSheet *RobloxSignInViews::sheet(QObject *parent, SignInRequest *request)
{
    // The parent owns the sheet. The request is dereferenced and must not be null.
    return new RobloxSignInSheet(std::make_unique<RobloxSignInModel>(m_http, m_endpoints, m_clock), *request,
                                 m_pluginFolder, parent);
}
