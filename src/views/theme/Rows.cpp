/*
 * Turns each new list of gadgets into the removals, moves, insertions and updates that lead there
 * from the current rows. assign() queues a list and apply() carries it out with removeMissing(),
 * reorder() and insertAndUpdate(), each relying on the one before. Rows are matched by a key made
 * from the gadget's first property. Where reordering would take too many moves, the model is reset
 * instead.
 */
#include "views/theme/Rows.h"

#include <QMetaProperty>
#include <QQmlEngine>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

constexpr int entryRole = Qt::UserRole;
constexpr int firstFieldRole = entryRole + 1;

/// A move costs time in proportion to the list, so a long list that is sorted anew is reset instead.
constexpr int mostMoves = 200;

} // namespace

Rows::Rows(const QMetaObject &type, QObject *parent)
    : QAbstractListModel(parent)
    , m_type(type)
{
    // Keeps the QML engine from deleting the model, even when it has no parent.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

QVariant Rows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count() || role < entryRole)
        return {};
    const QVariant &gadget = m_rows[index.row()].gadget;
    return role == entryRole ? gadget : field(gadget, role - firstFieldRole);
}

QHash<int, QByteArray> Rows::roleNames() const
{
    QHash<int, QByteArray> names{{entryRole, "entry"}};
    for (int property = 0; property < m_type.propertyCount(); ++property)
        names.insert(firstFieldRole + property, m_type.property(property).name());
    return names;
}

void Rows::assign(const QVariantList &gadgets)
{
    // A delegate that goes may set the rows again (a field that commits as it loses the focus); that waits its turn.
    m_next = gadgets;
    if (m_assigning)
        return;
    const QScopedValueRollback assigning(m_assigning, true);
    while (m_next) {
        const int countBefore = count();
        // m_next is emptied before apply() runs, so a list set meanwhile stays there for the next
        // turn; of several, the last wins.
        apply(*std::exchange(m_next, std::nullopt));
        if (count() != countBefore)
            emit countChanged();
    }
}

QVariant Rows::field(const QVariant &gadget, int property) const
{
    return m_type.property(property).readOnGadget(gadget.constData());
}

void Rows::apply(const QVariantList &gadgets)
{
    QList<Row> rows;
    Places wanted;
    QHash<QString, int> uses;
    for (const QVariant &gadget : gadgets) {
        // Lists from outside can name an id twice.
        const QString id = field(gadget, 0).toString();
        // Counting the uses keeps keys unique: ids a, b, a become 0:a, 0:b, 1:a.
        const QString key = QString::number(uses[id]++) + ':' + id;
        wanted.insert(key, int(rows.size()));
        rows.append({key, gadget});
    }

    removeMissing(wanted);
    if (reorder(wanted)) {
        insertAndUpdate(rows);
    } else {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }
}

void Rows::removeMissing(const Places &wanted)
{
    // From the end, so that a removal leaves the positions still to be checked as they are;
    // neighbours go in one step.
    for (int last = count() - 1; last >= 0; --last) {
        if (wanted.contains(m_rows[last].key))
            continue;
        int first = last;
        while (first > 0 && !wanted.contains(m_rows[first - 1].key))
            --first;
        beginRemoveRows({}, first, last);
        m_rows.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }
}

bool Rows::reorder(const Places &wanted)
{
    QList<int> places;
    // Each key is in `wanted` once removeMissing() has run; an absent one would read as place 0.
    for (const Row &row : std::as_const(m_rows))
        places.append(wanted[row.key]);
    QList<int> sorted = places;
    std::sort(sorted.begin(), sorted.end());

    int moves = 0;
    for (int position = 0; position < count();) {
        if (places[position] == sorted[position]) {
            ++position;
            continue;
        }
        if (++moves > mostMoves)
            return false;
        // Either this row is in the way of those after it, or the row that belongs here is further down.
        const bool inTheWay = places[position + 1] == sorted[position];
        // Places 2, 0, 1 take one move of the first row to the end; 1, 2, 0 take one of the last
        // row to the front. Reading position + 1 stays in range, because once all earlier places
        // match, the last one does too.
        const int from = inTheWay ? position : int(places.indexOf(sorted[position], position));
        const int to = inTheWay ? int(sorted.indexOf(places[position], position)) : position;
        // Qt wants the row before which the moved one lands, counted before the move, so a move
        // down needs one more.
        beginMoveRows({}, from, from, {}, inTheWay ? to + 1 : to);
        m_rows.move(from, to);
        places.move(from, to);
        endMoveRows();
    }
    return true;
}

void Rows::insertAndUpdate(const QList<Row> &rows)
{
    for (int first = 0; first < rows.size();) {
        // Kept rows are already in the wanted order, so the next one sits at `first` and the
        // wanted rows ahead of it are new. After the last kept row the empty key matches none,
        // since keys contain a colon, and all the rest is inserted.
        const QString nextKept = first < count() ? m_rows[first].key : QString();
        int end = first;
        while (end < rows.size() && rows[end].key != nextKept)
            ++end;
        if (end > first) {
            beginInsertRows({}, first, end - 1);
            m_rows.insert(first, end - first, {});
            std::copy(rows.begin() + first, rows.begin() + end, m_rows.begin() + first);
            endInsertRows();
        }
        if (end < rows.size())
            update(end, rows[end].gadget);
        first = end + 1;
    }
}

void Rows::update(int position, const QVariant &gadget)
{
    QList<int> changed;
    for (int property = 0; property < m_type.propertyCount(); ++property) {
        if (field(gadget, property) != field(m_rows[position].gadget, property))
            changed.append(firstFieldRole + property);
    }
    // Stored even when no property differs; only the signal is left out then.
    m_rows[position].gadget = gadget;
    if (!changed.isEmpty())
        emit dataChanged(index(position), index(position), changed << entryRole);
}
