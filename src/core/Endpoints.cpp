#include "core/Endpoints.h"

#include "core/Files.h"
#include "core/StrictJson.h"
#include "core/Urls.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

struct Entry {
    Service service;
    const char *key;
    const char *base;
};

constexpr Entry table[] = {
    {Service::RobloxSite, "robloxSite", "https://www.roblox.com"},
    {Service::RobloxUsers, "robloxUsers", "https://users.roblox.com"},
    {Service::RobloxAuth, "robloxAuth", "https://auth.roblox.com"},
    {Service::RobloxThumbnails, "robloxThumbnails", "https://thumbnails.roblox.com"},
    {Service::RobloxGames, "robloxGames", "https://games.roblox.com"},
    {Service::RobloxFriends, "robloxFriends", "https://friends.roblox.com"},
    {Service::RobloxPresence, "robloxPresence", "https://presence.roblox.com"},
    {Service::RobloxAvatar, "robloxAvatar", "https://avatar.roblox.com"},
    {Service::RobloxGateway, "robloxGateway", "https://apis.roblox.com"},
    {Service::RobloxClientSettings, "robloxClientSettings", "https://clientsettings.roblox.com"},
    {Service::RobloxSetup, "robloxSetup", "https://setup.rbxcdn.com"},
    {Service::IpLocation, "ipLocation", "https://ipinfo.io"},
    {Service::MicrosoftIdentity, "microsoftIdentity", "https://login.microsoftonline.com"},
    {Service::XboxUserAuth, "xboxUserAuth", "https://user.auth.xboxlive.com"},
    {Service::XboxSts, "xboxSts", "https://xsts.auth.xboxlive.com"},
    {Service::MinecraftServices, "minecraftServices", "https://api.minecraftservices.com"},
    {Service::PlayerHeads, "playerHeads", "https://minotar.net"},
    {Service::MinecraftStore, "minecraftStore", "https://www.minecraft.net"},
    {Service::MojangMeta, "mojangMeta", "https://piston-meta.mojang.com"},
    {Service::MojangAssets, "mojangAssets", "https://resources.download.minecraft.net"},
    {Service::MojangLibraries, "mojangLibraries", "https://libraries.minecraft.net"},
    {Service::FabricMeta, "fabricMeta", "https://meta.fabricmc.net"},
    {Service::ForgeMaven, "forgeMaven", "https://maven.minecraftforge.net"},
    {Service::ForgeFiles, "forgeFiles", "https://files.minecraftforge.net"},
    {Service::Modrinth, "modrinth", "https://api.modrinth.com"},
    {Service::AzurePortal, "azurePortal", "https://portal.azure.com"},
    {Service::MinecraftAppReview, "minecraftAppReview", "https://aka.ms/mce-reviewappid"},
};

const Entry &entryOf(Service service)
{
    return *std::ranges::find(table, service, &Entry::service);
}

} // namespace

Endpoints Endpoints::fromEnvironment()
{
    Endpoints endpoints;
    const QString path = qEnvironmentVariable("ORYN_ENDPOINTS");
    if (path.isEmpty())
        return endpoints;

    // Falling back to the real services would send a test's requests out into the world.
    const auto bytes = Files::read(path);
    if (!bytes)
        throw Error(u"ORYN_ENDPOINTS names %1, which doesn't exist."_s.arg(path));
    const auto overrides = StrictJson::parse(*bytes).map(&StrictJson::text);
    for (const auto &[key, base] : overrides.asKeyValueRange()) {
        const auto entry = std::ranges::find_if(table, [&](const Entry &candidate) { return key == candidate.key; });
        if (entry == std::end(table) || !Urls::isWeb(QUrl(base)))
            throw Error(u"\"%1\" in %2 isn't a known service with a web address."_s.arg(key, path));
        endpoints.setBase(entry->service, base);
    }
    return endpoints;
}

QString Endpoints::base(Service service) const
{
    return m_overrides.value(service, entryOf(service).base);
}

QUrl Endpoints::url(Service service, const QString &pathAndQuery) const
{
    return QUrl(base(service) + pathAndQuery);
}

void Endpoints::setBase(Service service, const QString &base)
{
    m_overrides.insert(service, base.endsWith('/') ? base.chopped(1) : base);
}

QByteArray Endpoints::overridesJson() const
{
    QJsonObject json;
    for (const auto &[service, base] : m_overrides.asKeyValueRange())
        json.insert(entryOf(service).key, base);
    return QJsonDocument(json).toJson();
}
