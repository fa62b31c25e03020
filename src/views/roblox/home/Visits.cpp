#include "views/roblox/home/Visits.h"

QList<RobloxSession> Visits::newestFirst(const ActivityWatcher &activity)
{
    QList<RobloxSession> visits = activity.history();
    if (activity.current())
        visits.prepend(*activity.current());
    return visits;
}

QString Visits::title(const RobloxSession &visit)
{
    return visit.name.value_or("Place " + QString::number(visit.placeId));
}

qint64 Visits::secondsToday(const QList<RobloxSession> &visits, const QDateTime &now)
{
    const QDateTime midnight = now.toLocalTime().date().startOfDay();
    qint64 milliseconds = 0;
    for (const RobloxSession &visit : visits)
        milliseconds += std::max<qint64>(0, std::max(midnight, visit.joinedAt).msecsTo(visit.leftAt.value_or(now)));
    return milliseconds / 1000;
}
