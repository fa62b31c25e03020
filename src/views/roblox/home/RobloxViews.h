#pragma once

#include "views/roblox/home/HomeActions.h"
#include "views/roblox/home/MainAccountModel.h"
#include "views/roblox/home/RobloxHomeModel.h"
#include "views/roblox/home/RobloxSectionModel.h"
#include "views/theme/ViewRegistry.h"

/// Makes the view-models of the Roblox section and its home tab. Each belongs to the `owner` it is made for.
class RobloxViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppViews owns the factory")
    Q_PROPERTY(ViewRegistry *registry READ registry CONSTANT)

public:
    RobloxViews(const RobloxPageServices &services, ViewRegistry &registry)
        : m_services(services)
        , m_registry(registry)
    {
    }

    ViewRegistry *registry() const { return &m_registry; }

    Q_INVOKABLE RobloxSectionModel *section(QObject *owner) const { return new RobloxSectionModel(m_services, owner); }
    Q_INVOKABLE MainAccountModel *mainAccount(QObject *owner) const { return new MainAccountModel(m_services, owner); }
    Q_INVOKABLE RobloxHomeModel *home(QObject *owner) const { return new RobloxHomeModel(m_services, owner); }
    Q_INVOKABLE HomeActions *homeActions(QObject *owner) const { return new HomeActions(m_services, owner); }

private:
    RobloxPageServices m_services;
    ViewRegistry &m_registry;
};
