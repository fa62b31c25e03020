/*
 * Builds a fresh view-model at each call and passes it the services it needs. The changes to mods
 * are the exception: they live here and are shared by all mods pages.
 */
#pragma once

#include "views/roblox/settings/AntiAFKModel.h"
#include "views/roblox/settings/FastFlagsModel.h"
#include "views/roblox/settings/ModsModel.h"
#include "views/roblox/settings/RobloxSettingsModel.h"

/// Makes the view-models of the Settings, FastFlags and Mods tabs; each belongs to the `owner` it is made for.
class RobloxSettingsViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppViews owns the factory")

public:
    explicit RobloxSettingsViews(const RobloxSettingsServices &services)
        : m_use(services)
        , m_modChanges(services.app.mods, services.launcher)
    {
    }

    Q_INVOKABLE RobloxSettingsModel *settings(QObject *owner) const { return new RobloxSettingsModel(m_use, owner); }
    Q_INVOKABLE AntiAFKModel *antiAFK(QObject *owner) const { return new AntiAFKModel(m_use, owner); }
    Q_INVOKABLE FastFlagsModel *fastFlags(QObject *owner) const { return new FastFlagsModel(m_use.app.flags, owner); }
    // Not const, unlike the others, because the page may start changes through the shared object.
    Q_INVOKABLE ModsModel *mods(QObject *owner) { return new ModsModel(m_use.app, m_modChanges, m_use.desktop, owner); }

private:
    RobloxSettingsServices m_use;
    // A mods page opened while a change runs finds it here and shows it as running.
    ModChanges m_modChanges;
};
