#include "roblox/web/PrivateServerPlaces.h"

#include "roblox/web/PrivateServerPages.h"
#include "roblox/web/RobloxWire.h"

#include <QCryptographicHash>

using namespace Qt::StringLiterals;

namespace {
constexpr Duration scanLifetime = 300s;
}

PrivateServerPlaces::PrivateServerPlaces(HTTP &http, const Endpoints &endpoints, Clock &clock)
    : m_endpoints(endpoints)
    , m_clock(clock)
    , m_auth(http, endpoints)
{
}

Task<std::set<qint64>> PrivateServerPlaces::places(qint64 universeId, QString cookie, CancelToken cancel)
{
    Scan scan{.cookieHash = QCryptographicHash::hash(cookie.toUtf8(), QCryptographicHash::Sha256)};
    if (m_cache && m_cache->cookieHash == scan.cookieHash && m_clock.instant() - m_cache->at < scanLifetime)
        co_return m_cache->map.value(universeId);

    const auto take = [&scan](const LenientJson &entry) {
        const auto universe = RobloxWire::whole(entry["universeId"]);
        const auto place = RobloxWire::whole(entry["placeId"]);
        if (universe && place && entry["active"].flag().value_or(true))
            scan.map[*universe].insert(*place);
    };
    // The account's own servers, then those of others that it may join.
    for (const int tab : {0, 1}) {
        const QString path = u"/v1/private-servers/my-private-servers?privateServersTab=%1&itemsPerPage=100"_s.arg(tab);
        try {
            co_await readPrivateServerPages(m_auth, m_endpoints.base(Service::RobloxGames) + path, cookie, take,
                                            cancel);
        } catch (const std::exception &) {
            continue;
        }
    }
    scan.at = m_clock.instant();
    m_cache = scan;
    co_return scan.map.value(universeId);
}
