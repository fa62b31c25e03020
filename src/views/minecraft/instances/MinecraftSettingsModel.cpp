/*
 * Passes the client ID straight through to the settings, keeping no copy, and opens the two web
 * pages through the desktop.
 */
#include "views/minecraft/instances/MinecraftSettingsModel.h"

#include "minecraft/auth/MicrosoftIdentity.h"

MinecraftSettingsModel::MinecraftSettingsModel(Settings &settings, const Endpoints &endpoints, MinecraftPaths paths,
                                               platform::Desktop &desktop, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_endpoints(endpoints)
    , m_paths(std::move(paths))
    , m_desktop(desktop)
{
}

QString MinecraftSettingsModel::clientID() const
{
    return m_settings.text(MicrosoftIdentity::clientIDKey);
}

void MinecraftSettingsModel::setClientID(const QString &id)
{
    m_settings.set(MicrosoftIdentity::clientIDKey, id);
    // Sent after the write, because clientID() reads the settings anew; it is sent even for an
    // unchanged value.
    emit changed();
}

void MinecraftSettingsModel::openAzurePortal()
{
    // What follows the # is read by the page in the browser and is no part of the request.
    m_desktop.openURL(m_endpoints.base(Service::AzurePortal)
                      + "/#view/Microsoft_AAD_RegisteredApps/ApplicationsListBlade");
}

void MinecraftSettingsModel::openReviewForm()
{
    m_desktop.openURL(m_endpoints.base(Service::MinecraftAppReview));
}
