/*
 * Strokes a dashed outline in the item's own colour and radius.
 */
#include "views/theme/DashedBorder.h"

#include <QPainter>

void DashedBorder::paint(QPainter *painter)
{
    constexpr qreal lineWidth = 1.5;
    // Half the line falls on each side of its path, so the path moves in by 0.75 to avoid
    // clipping; a radius of 14 becomes 13.25.
    constexpr qreal inset = lineWidth / 2;
    const qreal radius = m_radius - inset;

    QPen pen(m_color, lineWidth, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({6 / lineWidth, 5 / lineWidth});
    painter->setPen(pen);
    painter->drawRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset), radius, radius);
}
