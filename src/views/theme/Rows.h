#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// A list model of gadgets, as QML sees it; view-models hold a `RowModel`. Each property of the gadget is a role, and
/// the role `entry` is the whole gadget.
class Rows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A view-model owns its rows")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    int count() const { return int(m_rows.size()); }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : count(); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

protected:
    Rows(const QMetaObject &type, QObject *parent);

    void assign(const QVariantList &gadgets);

private:
    struct Row {
        QString key;
        QVariant gadget;
    };
    using Places = QHash<QString, int>;

    QVariant field(const QVariant &gadget, int property) const;
    void apply(const QVariantList &gadgets);
    void removeMissing(const Places &wanted);
    bool reorder(const Places &wanted);
    void insertAndUpdate(const QList<Row> &rows);
    void update(int position, const QVariant &gadget);

    const QMetaObject &m_type;
    QList<Row> m_rows;
    std::optional<QVariantList> m_next;
    bool m_assigning = false;
};

/// Rows of a Q_GADGET whose first property identifies the row. `setRows` reports only what differs, so the delegate of
/// a row that stays is kept, with its open menu and its focus.
template <typename Gadget>
class RowModel : public Rows {
public:
    explicit RowModel(QObject *parent = nullptr)
        : Rows(Gadget::staticMetaObject, parent)
    {
    }

    const QList<Gadget> &rows() const { return m_gadgets; }

    void setRows(QList<Gadget> rows)
    {
        m_gadgets = std::move(rows);
        QVariantList gadgets;
        gadgets.reserve(m_gadgets.size());
        for (const Gadget &row : std::as_const(m_gadgets))
            gadgets.append(QVariant::fromValue(row));
        assign(gadgets);
    }

private:
    QList<Gadget> m_gadgets;
};
