/*
 * Declares the factory through which QML obtains the models of an experience's page. Ids are
 * passed as text because a QML number is exact only up to 2^53.
 */
#pragma once

#include "views/roblox/game/GameDetailsModel.h"
#include "views/roblox/game/GameLaunchModel.h"
#include "views/roblox/game/PrivateServersModel.h"
#include "views/roblox/game/PublicServersModel.h"

/// Makes the view-models of an experience's page. Each belongs to the `owner` it is made for.
class RobloxGameViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppViews owns the factory")

public:
    explicit RobloxGameViews(const GamePageServices &services);

    Q_INVOKABLE GameDetailsModel *details(QObject *owner, const QString &placeId) const;
    Q_INVOKABLE GameLaunchModel *launch(QObject *owner, const QString &placeId) const;
    Q_INVOKABLE PrivateServersModel *privateServers(QObject *owner, const QString &placeId,
                                                    const QString &universeId) const;
    Q_INVOKABLE PublicServersModel *publicServers(QObject *owner, const QString &placeId) const;

private:
    // A bundle of references: copying it does not copy the services, which must outlive this
    // object.
    GamePageServices m_services;
};
