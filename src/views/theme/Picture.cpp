/*
 * Paints the image as the texture of a rounded rectangle; fitted() first crops, scales and, if
 * asked, blurs it to the size in device pixels.
 */
#include "views/theme/Picture.h"

#include "views/theme/Pictures.h"

#include <QPainter>

void Picture::setImage(const QVariant &image)
{
    m_image = image.value<QImage>();
    emit imageChanged();
}

void Picture::paint(QPainter *painter)
{
    const QSize pixels = painter->deviceTransform().mapRect(boundingRect()).size().toSize();
    if (pixels.isEmpty())
        return;

    QBrush brush(m_placeholder);
    if (loaded()) {
        brush = QBrush(fitted(pixels));
        // The texture is in device pixels, the brush in item units: 100 units shown on 200 pixels
        // need a scale of 0.5.
        brush.setTransform(QTransform::fromScale(width() / pixels.width(), height() / pixels.height()));
    }
    const qreal radius = std::min({m_radius, width() / 2, height() / 2});
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(boundingRect(), radius, radius);
}

QImage Picture::fitted(QSize pixels) const
{
    if (m_blur <= 0)
        return Pictures::filling(m_image, pixels, smooth() ? Qt::SmoothTransformation : Qt::FastTransformation);

    // A blur leaves no detail, so it is worked out on a small copy.
    constexpr int smallRadius = 3;
    // Shrunk so that the blur comes to 3 small pixels: a blur of 12 on 120 by 60 units works on 30
    // by 15.
    const QSize small = (size() * smallRadius / m_blur).toSize().expandedTo({1, 1});
    return Pictures::blurred(Pictures::filling(m_image, small), smallRadius)
        .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
