#pragma once

#include "views/theme/Drawing.h"

/// A rounded rectangle with evenly spaced `colors` along any direction; `from` and `to` are fractions of its size.
class GradientFill : public Drawing {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList colors MEMBER m_colors NOTIFY colorsChanged)
    Q_PROPERTY(QPointF from MEMBER m_from NOTIFY fromChanged)
    Q_PROPERTY(QPointF to MEMBER m_to NOTIFY toChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY radiusChanged)

public:
    using Drawing::Drawing;

    void paint(QPainter *painter) override;

signals:
    void colorsChanged();
    void fromChanged();
    void toChanged();
    void radiusChanged();

private:
    QVariantList m_colors;
    QPointF m_from{0, 0};
    QPointF m_to{1, 1};
    qreal m_radius = 0;
};
