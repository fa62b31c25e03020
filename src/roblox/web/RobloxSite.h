#pragma once

#include "core/Endpoints.h"

/// Pages of the Roblox web site, to open in the browser or to give to other people.
namespace RobloxSite {

QUrl gamePage(const Endpoints &endpoints, qint64 placeId);
/// Starts Roblox in that public server.
QUrl joinPage(const Endpoints &endpoints, qint64 placeId, const QString &jobId);
QUrl profilePage(const Endpoints &endpoints, const QString &userId);

} // namespace RobloxSite
