#pragma once

#include "views/roblox/manage/ManageAccountModel.h"

/// Makes the view-model of the management sheet, and keeps the work that goes on after a sheet has closed.
class ManageAccountViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppViews owns the factory")

public:
    explicit ManageAccountViews(const ManageServices &services)
        : m_services(services)
    {
    }

    Q_INVOKABLE ManageAccountModel *sheet(QObject *owner, const QString &accountId)
    {
        const auto session = std::make_shared<ManageSession>(m_services, QUuid::fromString(accountId));
        return new ManageAccountModel({.session = session, .keeper = this, .lifetime = m_lifetime.token()}, owner);
    }

private:
    ManageServices m_services;
    CancelSource m_lifetime;
};
