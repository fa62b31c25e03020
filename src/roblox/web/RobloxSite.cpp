#include "roblox/web/RobloxSite.h"

#include "core/Urls.h"

namespace RobloxSite {

QUrl gamePage(const Endpoints &endpoints, qint64 placeId)
{
    return endpoints.url(Service::RobloxSite, "/games/" + QString::number(placeId));
}

QUrl joinPage(const Endpoints &endpoints, qint64 placeId, const QString &jobId)
{
    const QString query = Urls::query({{"placeId", QString::number(placeId)}, {"gameInstanceId", jobId}});
    return endpoints.url(Service::RobloxSite, "/games/start?" + query);
}

QUrl profilePage(const Endpoints &endpoints, const QString &userId)
{
    return endpoints.url(Service::RobloxSite, "/users/" + Urls::encode(userId) + "/profile");
}

} // namespace RobloxSite
