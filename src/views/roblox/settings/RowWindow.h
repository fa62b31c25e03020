#pragma once

#include "views/theme/Rows.h"

#include <functional>

struct WindowRow {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int position MEMBER position)
    Q_PROPERTY(QString detail MEMBER detail)

public:
    QString name;
    /// In the whole list.
    int position = 0;
    QString detail;
};

/// A list of names of which only the stretch in sight becomes rows, so that its length costs next to nothing.
class RowWindow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A view-model owns its list")
    Q_PROPERTY(int total READ total NOTIFY namesChanged)
    Q_PROPERTY(Rows *rows READ rows CONSTANT)

public:
    using Detail = std::function<QString(const QString &name)>;

    explicit RowWindow(Detail detail);

    int total() const { return int(m_names.size()); }
    Rows *rows() { return &m_rows; }

    /// Also reads the details again.
    void setNames(const QStringList &names);
    /// A stretch that reaches past an end of the list is moved back into it.
    Q_INVOKABLE void show(int first, int count);

signals:
    void namesChanged();

private:
    void fillRows();

    Detail m_detail;
    QStringList m_names;
    int m_first = 0;
    int m_count = 0;
    RowModel<WindowRow> m_rows;
};
