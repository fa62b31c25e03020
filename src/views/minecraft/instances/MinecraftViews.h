/*
 * Gives QML one object from which the Minecraft page gets its parts: the models made on request,
 * and the accounts and mods factories, which it only points to. The services are bundled in
 * Dependencies, and each method takes from them what its model needs. No member is set again after
 * construction, which fits the CONSTANT properties.
 */
#pragma once

#include "platform/System.h"
#include "views/accounts/AccountsViews.h"
#include "views/minecraft/instances/InstanceEditorModel.h"
#include "views/minecraft/instances/InstanceListModel.h"
#include "views/minecraft/instances/MinecraftHeaderModel.h"
#include "views/minecraft/instances/MinecraftSettingsModel.h"
#include "views/minecraft/mods/MinecraftModsViews.h"
#include "views/theme/GameInfo.h"

/// Makes the view-models of the Minecraft page. Each belongs to the `owner` it is made for.
class MinecraftViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppViews owns the factory")
    Q_PROPERTY(GameInfo game READ game CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(AccountsViews *accounts READ accounts CONSTANT)
    Q_PROPERTY(MinecraftModsViews *mods READ mods CONSTANT)

public:
    // Its members are references, so each must be bound when the struct is made, and it can be
    // copied but not assigned.
    struct Dependencies {
        const Game &game;
        MinecraftInstanceStore &store;
        MinecraftLauncher &launcher;
        AccountStore &accounts;
        Settings &settings;
        const Endpoints &endpoints;
        const platform::System &system;
        platform::Desktop &desktop;
        Clock &clock;
    };

    MinecraftViews(const Dependencies &services, AccountsViews &accounts, MinecraftModsViews &mods);

    GameInfo game() const { return GameInfo::of(m_services.game); }
    QColor accent() const { return m_services.game.accent(); }
    AccountsViews *accounts() const { return &m_accounts; }
    MinecraftModsViews *mods() const { return &m_mods; }

    Q_INVOKABLE MinecraftHeaderModel *header(QObject *owner) const;
    Q_INVOKABLE InstanceListModel *instances(QObject *owner) const;
    /// With an empty id, for a new instance.
    Q_INVOKABLE InstanceEditorModel *editor(QObject *owner, const QString &instanceId) const;
    Q_INVOKABLE MinecraftSettingsModel *settings(QObject *owner) const;

private:
    // A copy of the references, not of the services; these must outlive both this factory and the
    // models it has made, which hold references to them too.
    Dependencies m_services;
    AccountsViews &m_accounts;
    MinecraftModsViews &m_mods;
};
