#pragma once

#include "roblox/live/ActivityWatcher.h"

namespace Visits {

/// The visit in progress, if any, and then the history.
QList<RobloxSession> newestFirst(const ActivityWatcher &activity);
/// The experience's name, or its place id while the name is unknown.
QString title(const RobloxSession &visit);
/// Counts from local midnight; a visit that has not ended counts up to `now`.
qint64 secondsToday(const QList<RobloxSession> &visits, const QDateTime &now);

} // namespace Visits
