/*
 * Strokes a dashed rounded outline just inside the item's bounds, in a fixed colour and radius.
 */
#include "views/shell/DashedBorder.h"

#include "views/theme/Theme.h"

#include <QPainter>

void DashedBorder::paint(QPainter *painter)
{
    constexpr qreal lineWidth = 1.5;
    constexpr qreal inset = lineWidth / 2;
    constexpr qreal radius = 14 - inset;

    QPen pen(Theme::stroke, lineWidth, Qt::CustomDashLine, Qt::FlatCap);
    // Qt measures dashes in pen widths, so dividing by 1.5 gives dashes 6 units long with gaps of
    // 5.
    pen.setDashPattern({6 / lineWidth, 5 / lineWidth});
    painter->setPen(pen);
    painter->drawRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset), radius, radius);
}
