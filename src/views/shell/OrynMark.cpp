/*
 * Draws the logo from shapes given in design coordinates, which are scaled and centred into the
 * rectangle asked for. The item on screen and the rendered image share one drawing routine and
 * differ in the margin, style and scheme they pass.
 */
#include "views/shell/OrynMark.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The frame spans y 487 to 1163, which is 676 units, so a side of 686 leaves 5 above and 5 below.
constexpr qreal designSide = 686;
// The middle of the frame: x runs from 680 to 1258 and y from 487 to 1163, which average 969 and
// 825.
constexpr QPointF designCentre(969, 825);

QPainterPath trace(QPolygonF points, const QRectF &rect)
{
    // The shorter side sets the scale, so the proportions hold. A rectangle of 1372 by 2000 gives
    // a scale of 2, and the point (1258, 995) lands 578 right of its centre and 340 below.
    const qreal scale = std::min(rect.width(), rect.height()) / designSide;
    for (QPointF &point : points)
        point = rect.center() + (point - designCentre) * scale;
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

QPainterPath orynFrame(const QRectF &rect)
{
    // Runs along the outer edge and back along the inner one, so a single polygon makes the band
    // with its gap on the left.
    const QList<QPointF> band{{805, 579},  {965, 487},  {1258, 656}, {1258, 995}, {965, 1163}, {805, 1071},
                              {855, 1034}, {965, 1097}, {1200, 962}, {1200, 688}, {965, 553},  {855, 617}};
    const QList<QPointF> bar{{680, 655}, {733, 624}, {733, 1030}, {680, 999}};
    QPainterPath path = trace(band, rect);
    path.addPath(trace(bar, rect));
    return path;
}

QPainterPath orynAccent(const QRectF &rect)
{
    return trace(QList<QPointF>{{805, 635}, {1125, 828}, {805, 1022}}, rect);
}

} // namespace

std::optional<OrynMark::Style> OrynMark::styleNamed(const QString &name)
{
    // The order must match the Style enum, as the index is cast to it: "black" is at 2, which is
    // Style::Black.
    const qsizetype index = QStringList{"color", "white", "black", "auto"}.indexOf(name);
    return index < 0 ? std::nullopt : std::optional(Style(index));
}

void OrynMark::draw(QPainter &painter, const QRectF &rect, Style style, Scheme scheme)
{
    // Color takes the white frame too, and the accent is the same in every style.
    const bool black = style == Style::Black || (style == Style::Auto && scheme == Scheme::Light);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(orynFrame(rect), black ? Qt::black : Qt::white);
    painter.fillPath(orynAccent(rect), accent);
}

QImage OrynMark::image(Style style, int side, qreal margin)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter, QRectF(image.rect()).adjusted(margin, margin, -margin, -margin), style, Scheme::Light);
    return image;
}

void OrynMark::paint(QPainter *painter)
{
    draw(*painter, boundingRect(), Style::Auto, Scheme::Dark);
}
