#pragma once

#include "core/Endpoints.h"
#include "core/HTTP.h"

#include <QJsonObject>

/// What Xbox Live vouches for, towards the Minecraft services.
struct XboxIdentity {
    QString token;
    QString userHash;
    std::optional<QString> xuid;
};

/// The two Xbox requests that lie between a Microsoft token and the Minecraft services.
class XboxLive {
public:
    XboxLive(HTTP &http, const Endpoints &endpoints);

    Task<XboxIdentity> identity(QString microsoftToken, CancelToken cancel);

private:
    Task<LenientJson> xboxJSON(QUrl url, QString relyingParty, QJsonObject properties, CancelToken cancel);

    HTTP &m_http;
    const Endpoints &m_endpoints;
};
