#pragma once

#include <QByteArrayList>
#include <array>

/// Finds any of a few texts in one pass that looks at only a part of the positions.
///
/// It samples eight bytes at a time, at a stride so short that every occurrence of a marker holds a whole sample. Only
/// a sample that might be a piece of some marker gets a closer look.
class MarkerSearch {
public:
    /// No marker may be shorter than a sample.
    explicit MarkerSearch(QByteArrayList markers);

    /// Where the first marker at or after `from` begins, or -1.
    qsizetype indexIn(QByteArrayView bytes, qsizetype from) const;

private:
    static constexpr qsizetype sampleSize = sizeof(quint64);
    static constexpr int slotBits = 14;

    static size_t slotOf(const char *sample);

    QByteArrayList m_markers;
    qsizetype m_stride;
    std::array<bool, 1 << slotBits> m_mightBePiece{};
};
