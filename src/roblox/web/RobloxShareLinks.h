#pragma once

#include "roblox/web/RobloxAuth.h"
#include "roblox/web/RobloxJoinTarget.h"

/// Asks Roblox where a share link leads.
class RobloxShareLinks {
public:
    RobloxShareLinks(HTTP &http, const Endpoints &endpoints);

    /// A link that leads nowhere throws `RobloxAuth::Failure::badLink`.
    Task<RobloxJoinTarget> resolveShareLink(QString code, QString type, QString cookie, CancelToken cancel);

    /// An answer's structure without its values, and so fit for the log: "{data: [{id: num}], next: null}".
    static QString shape(const QJsonValue &value);

private:
    Task<std::optional<RobloxJoinTarget>> shareTarget(LenientJson answer, CancelToken cancel);
    Task<std::optional<qint64>> placeOf(LenientJson object, CancelToken cancel);
    Task<std::optional<qint64>> rootPlace(qint64 universeId, CancelToken cancel);

    HTTP &m_http;
    const Endpoints &m_endpoints;
    RobloxAuth m_auth;
};
