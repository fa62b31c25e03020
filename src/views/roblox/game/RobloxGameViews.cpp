/*
 * Builds a new view-model on each call and gives it `owner` as its QObject parent, which deletes
 * it. The parent also keeps the QML engine from claiming the returned object for garbage
 * collection. Ids that are not numbers become 0 through toLongLong().
 */
#include "views/roblox/game/RobloxGameViews.h"

RobloxGameViews::RobloxGameViews(const GamePageServices &services)
    : m_services(services)
{
}

GameDetailsModel *RobloxGameViews::details(QObject *owner, const QString &placeId) const
{
    return new GameDetailsModel(m_services, placeId.toLongLong(), owner);
}

GameLaunchModel *RobloxGameViews::launch(QObject *owner, const QString &placeId) const
{
    return new GameLaunchModel(m_services, placeId.toLongLong(), owner);
}

PrivateServersModel *RobloxGameViews::privateServers(QObject *owner, const QString &placeId,
                                                     const QString &universeId) const
{
    return new PrivateServersModel(m_services, placeId.toLongLong(), universeId.toLongLong(), owner);
}

PublicServersModel *RobloxGameViews::publicServers(QObject *owner, const QString &placeId) const
{
    return new PublicServersModel(m_services, placeId.toLongLong(), owner);
}
