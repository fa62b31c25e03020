#pragma once

#include "views/nomanssky/NoMansSkyModel.h"

/// Makes the view-model of the No Man's Sky page, which belongs to the `owner` it is made for.
class NoMansSkyViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppViews owns the factory")

public:
    explicit NoMansSkyViews(const NoMansSkyModel::Dependencies &services)
        : m_services(services)
    {
    }

    Q_INVOKABLE NoMansSkyModel *page(QObject *owner) const { return new NoMansSkyModel(m_services, owner); }

private:
    NoMansSkyModel::Dependencies m_services;
};
