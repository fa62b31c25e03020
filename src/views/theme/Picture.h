#pragma once

#include "views/theme/Drawing.h"
#include "views/theme/Theme.h"

#include <QImage>

/// An image that fills the item, cropped, with rounded corners; `placeholder` fills it while there is none.
/// With `smooth` off, pixel art stays sharp.
class Picture : public Drawing {
    Q_OBJECT
    QML_ELEMENT
    /// A QImage, a type that qmllint doesn't know.
    Q_PROPERTY(QVariant image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY imageChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY radiusChanged)
    Q_PROPERTY(qreal blur MEMBER m_blur NOTIFY blurChanged)
    Q_PROPERTY(QColor placeholder MEMBER m_placeholder NOTIFY placeholderChanged)

public:
    using Drawing::Drawing;

    bool loaded() const { return !m_image.isNull(); }
    QVariant image() const { return m_image; }
    void setImage(const QVariant &image);
    void paint(QPainter *painter) override;

signals:
    void imageChanged();
    void radiusChanged();
    void blurChanged();
    void placeholderChanged();

private:
    QImage fitted(QSize pixels) const;

    QImage m_image;
    qreal m_radius = 0;
    qreal m_blur = 0;
    QColor m_placeholder = Theme::surfaceHi;
};
