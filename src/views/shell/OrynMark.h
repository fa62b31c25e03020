#pragma once

#include "views/theme/Drawing.h"

/// The logo mark: an open hexagon around a play triangle, centred in the largest square that fits.
class OrynMark : public Drawing {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Style { Color, White, Black, Auto };
    enum class Scheme { Light, Dark };

    static constexpr QColor accent{0x00, 0xE8, 0xFF};

    using Drawing::Drawing;

    static std::optional<Style> styleNamed(const QString &name);
    static void draw(QPainter &painter, const QRectF &rect, Style style, Scheme scheme);

    /// The mark on a clear square, `margin` from its edges.
    static QImage image(Style style, int side, qreal margin);

    void paint(QPainter *painter) override;
};
