/*
 * Looks up one eight-byte sample per stride in a table that the constructor fills from the
 * markers' first bytes, and compares whole markers only where a sample hits.
 */
#include "roblox/client/MarkerSearch.h"

#include <QtEndian>
#include <algorithm>

MarkerSearch::MarkerSearch(QByteArrayList markers)
    : m_markers(std::move(markers))
    , m_stride(std::ranges::min(m_markers, {}, &QByteArray::size).size() - sampleSize + 1)
{
    Q_ASSERT(m_stride > 0);
    for (const QByteArray &marker : std::as_const(m_markers)) {
        for (qsizetype offset = 0; offset < m_stride; ++offset)
            m_mightBePiece[slotOf(marker.constData() + offset)] = true;
    }
}

qsizetype MarkerSearch::indexIn(QByteArrayView bytes, qsizetype from) const
{
    // With a shortest marker of 12 bytes the stride is 5: from 0, samples sit at 4, 9 and 14, and
    // the one at 9 answers for starts 5 to 9.
    for (qsizetype sample = from + m_stride - 1; sample + sampleSize <= bytes.size(); sample += m_stride) {
        if (!m_mightBePiece[slotOf(bytes.data() + sample)])
            continue;
        for (qsizetype start = sample - m_stride + 1; start <= sample; ++start) {
            const QByteArrayView rest = bytes.sliced(start);
            if (std::ranges::any_of(m_markers, [&](const QByteArray &marker) {
                    return marker.front() == rest.front() && rest.startsWith(marker);
                }))
                return start;
        }
    }
    return -1;
}

size_t MarkerSearch::slotOf(const char *sample)
{
    constexpr quint64 goldenRatio = 0x9e3779b97f4a7c15;
    // The top 14 bits give a slot below 16384; a collision costs only a closer look.
    return (qFromUnaligned<quint64>(sample) * goldenRatio) >> (64 - slotBits);
}
