/*
 * Fills the item with a rounded rectangle whose colours run between two points relative to its
 * size.
 */
#include "views/theme/GradientFill.h"

#include <QPainter>

void GradientFill::paint(QPainter *painter)
{
    // A gradient needs two ends, and this also keeps the divisor below from being 0.
    if (m_colors.size() < 2)
        return;
    QLinearGradient gradient(m_from, m_to);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    // Three colours land at 0, 0.5 and 1.
    for (qsizetype index = 0; index < m_colors.size(); ++index)
        gradient.setColorAt(qreal(index) / qreal(m_colors.size() - 1), m_colors[index].value<QColor>());

    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawRoundedRect(boundingRect(), m_radius, m_radius);
}
