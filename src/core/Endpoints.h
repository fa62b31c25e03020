#pragma once

#include <QHash>
#include <QUrl>

enum class Service {
    RobloxSite,
    RobloxUsers,
    RobloxAuth,
    RobloxThumbnails,
    RobloxGames,
    RobloxFriends,
    RobloxPresence,
    RobloxAvatar,
    RobloxGateway,
    RobloxClientSettings,
    RobloxSetup,
    IpLocation,
    MicrosoftIdentity,
    XboxUserAuth,
    XboxSts,
    MinecraftServices,
    PlayerHeads,
    MinecraftStore,
    MojangMeta,
    MojangAssets,
    MojangLibraries,
    FabricMeta,
    ForgeMaven,
    ForgeFiles,
    Modrinth,
    AzurePortal,
    MinecraftAppReview,
};

/// The base address of every outside service.
class Endpoints {
public:
    /// The real services, but for those named in the JSON file at ORYN_ENDPOINTS. Throws when that file is unusable.
    static Endpoints fromEnvironment();

    /// Without a trailing slash.
    QString base(Service service) const;
    /// `pathAndQuery` is taken as already encoded: outside text enters it through `Urls::encode`.
    QUrl url(Service service, const QString &pathAndQuery = {}) const;

    void setBase(Service service, const QString &base);
    /// The changed addresses, as the content of a file for ORYN_ENDPOINTS.
    QByteArray overridesJson() const;

private:
    QHash<Service, QString> m_overrides;
};
