#pragma once

#include "core/Observable.h"

#include <QObject>
#include <QSet>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

/// The accounts that are ticked in an `AccountsListView`. It belongs to the page that embeds the list.
class AccountSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The embedding page's view-model owns the selection")

public:
    using QObject::QObject;

    const QSet<QUuid> &ids() const { return m_ids; }
    void setIds(QSet<QUuid> ids) { publish(this, m_ids, std::move(ids), &AccountSelection::changed); }

    bool contains(const QUuid &id) const { return m_ids.contains(id); }
    void set(const QUuid &id, bool selected) { setIds(selected ? m_ids + QSet{id} : m_ids - QSet{id}); }

signals:
    void changed();

private:
    QSet<QUuid> m_ids;
};
