#pragma once

#include "standins/roblox/RobloxStandIn.h"

#include <QJsonArray>

/// The routes of each service, in a file of its own, and the forms they share.
namespace RobloxRoutes {

void users(RobloxStandIn &roblox);
void site(RobloxStandIn &roblox);
void friends(RobloxStandIn &roblox);
void games(RobloxStandIn &roblox);
void gateway(RobloxStandIn &roblox);
void avatar(RobloxStandIn &roblox);
void thumbnails(RobloxStandIn &roblox);

Reply done();
Reply refusal(int status, const QString &message);
/// {"data": entries}
Reply data(const QJsonArray &entries);
/// The page of `entries` that the request's cursor names. Cursors hold characters that need encoding.
Reply page(const QJsonArray &entries, const ServedRequest &request, const QString &sizeKey = "limit");

QList<qint64> idsIn(const QString &commaSeparated);
QList<qint64> idsIn(const LenientJson &list);
/// What the route's first wildcard matched.
qint64 idIn(const ServedRequest &request);
QJsonObject namesOf(const RobloxState::User &user);

} // namespace RobloxRoutes
