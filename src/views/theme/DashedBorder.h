#pragma once

#include "views/theme/Drawing.h"
#include "views/theme/Theme.h"

/// The outline of a card that waits to be filled.
class DashedBorder : public Drawing {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY colorChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY radiusChanged)

public:
    using Drawing::Drawing;

    void paint(QPainter *painter) override;

signals:
    void colorChanged();
    void radiusChanged();

private:
    QColor m_color = Theme::stroke;
    qreal m_radius = 14;
};
