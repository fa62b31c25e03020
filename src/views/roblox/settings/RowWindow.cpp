/*
 * Keeps the full list of names, but makes rows only for the stretch last asked for.
 */
#include "views/roblox/settings/RowWindow.h"

#include <algorithm>

RowWindow::RowWindow(Detail detail)
    : m_detail(std::move(detail))
{
}

void RowWindow::setNames(const QStringList &names)
{
    m_names = names;
    fillRows();
    emit namesChanged();
}

void RowWindow::show(int first, int count)
{
    if (first == m_first && count == m_count)
        return;
    // Kept as asked, not clamped, so that a list that grows later can fill the stretch.
    m_first = first;
    m_count = count;
    fillRows();
}

void RowWindow::fillRows()
{
    const int count = std::clamp(m_count, 0, total());
    // The count is clamped first, so the upper bound can't be negative. With 10 names, show(8, 5)
    // moves first to 5 and gives rows 5 to 9.
    const int first = std::clamp(m_first, 0, total() - count);
    QList<WindowRow> rows;
    for (int position = first; position < first + count; ++position) {
        const QString &name = m_names.at(position);
        rows.append({.name = name, .position = position, .detail = m_detail(name)});
    }
    m_rows.setRows(rows);
}
