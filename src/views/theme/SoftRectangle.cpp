/*
 * Paints a blurred rounded rectangle by drawing it on a small image, blurring that and stretching
 * it over the item.
 */
#include "views/theme/SoftRectangle.h"

#include "views/theme/Pictures.h"

#include <QPainter>

void SoftRectangle::paint(QPainter *painter)
{
    // Drawn small and stretched: three passes of this radius reach just as far as the spread.
    constexpr int smallRadius = 2;
    // The blur reaches 6 small pixels, so a spread of 24 gives a scale of 0.25, and 200 by 100
    // units become 50 by 25.
    const qreal scale = 3 * smallRadius / m_spread;
    QImage small((size() * scale).toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);

    QPainter shape(&small);
    shape.setRenderHint(QPainter::Antialiasing);
    // Taken from the rounded size rather than `scale`, so that the item fills the small image
    // exactly.
    shape.scale(small.width() / width(), small.height() / height());
    shape.setPen(Qt::NoPen);
    shape.setBrush(m_color);
    shape.drawRoundedRect(boundingRect().adjusted(m_spread, m_spread, -m_spread, -m_spread), m_radius, m_radius);
    shape.end();

    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), Pictures::blurred(small, smallRadius));
}
