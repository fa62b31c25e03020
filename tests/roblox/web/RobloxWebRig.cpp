#include "roblox/web/RobloxWebRig.h"

RobloxWebRig::RobloxWebRig()
{
    roblox.attach(endpoints);
}

void RobloxWebRig::answer(Service service, const QString &prefix, QByteArray body, int status)
{
    // Replaces each single quote, so a body can't carry an apostrophe.
    roblox.server(service).interfere(prefix, {.status = status, .body = body.replace('\'', '"')});
}

QByteArrayList RobloxWebRig::targets(Service service, const QString &prefix)
{
    QByteArrayList targets;
    for (const ServedRequest &request : roblox.server(service).requests(prefix))
        targets.append(request.target);
    return targets;
}
