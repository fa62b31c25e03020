#pragma once

#include "views/theme/Drawing.h"

/// A rounded rectangle that fades out over the `spread` at the item's edges: what `Shadow` is made of.
class SoftRectangle : public Drawing {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY colorChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY radiusChanged)
    Q_PROPERTY(qreal spread MEMBER m_spread NOTIFY spreadChanged)

public:
    using Drawing::Drawing;

    void paint(QPainter *painter) override;

signals:
    void colorChanged();
    void radiusChanged();
    void spreadChanged();

private:
    QColor m_color;
    qreal m_radius = 0;
    qreal m_spread = 1;
};
