/*
 * Draws the pictures and returns them as PNG bytes. png() picks the size, scales the painter to
 * the 100-unit canvas and calls the figure, the gem or the landscape. Every choice comes from the
 * id and the variant, by arithmetic or from a generator seeded with them, which is what makes a
 * picture repeatable. The drawing helpers set a brush and leave it set, and count on png() having
 * switched the pen off.
 */
#include "standins/roblox/RobloxPictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <numbers>

// Everything is drawn on a canvas that is 100 units high.
namespace {

/// Neighbouring ids get hues that lie far apart.
int hueOf(qint64 id)
{
    // The cast to unsigned keeps the hue from being negative, and the first remainder keeps the
    // product small. Ids 1, 2 and 3 get the hues 137, 274 and 51, the last being 411 - 360.
    return int(quint64(id) % 3607 * 137 % 360);
}

QColor shade(int hue, int saturation, int value, int alpha = 255)
{
    // Callers can add to a hue without wrapping it, as 400 becomes 40 here. The sum must not be
    // negative, because % keeps the sign.
    return QColor::fromHsv(hue % 360, saturation, value, alpha);
}

QBrush fade(const QColor &top, const QColor &bottom, qreal from = 0, qreal to = 100)
{
    QLinearGradient gradient(0, from, 0, to);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

void block(QPainter &painter, const QRectF &rect, const QBrush &brush, qreal radius)
{
    painter.setBrush(brush);
    painter.drawRoundedRect(rect, radius, radius);
}

void disc(QPainter &painter, const QPointF &centre, qreal radius, const QBrush &brush)
{
    painter.setBrush(brush);
    painter.drawEllipse(centre, radius, radius);
}

/// Peaks, hills or a skyline, by `style`.
QPainterPath ridge(QRandomGenerator &random, qreal width, qreal level, qint64 style)
{
    // The outline starts beyond the left edge and comes back down to the bottom at its end, so
    // that the fill reaches both sides of the canvas.
    QPainterPath path({-20, 100});
    path.lineTo(-20, level);
    // Points go up and down in turn, and chance picks only the first direction. Each step moves
    // right by at least 6 units, so the loop ends.
    for (bool up = random.bounded(2); path.currentPosition().x() < width; up = !up) {
        const QPointF from = path.currentPosition();
        // A smaller y is higher. At level 60 an upper point lies between 42 and 56, and a lower
        // one between 60 and 66.
        const QPointF to(from.x() + (style == 2 ? 6 : 16) + random.bounded(style == 2 ? 8.0 : 16.0),
                         level + (up ? -4 - random.bounded(14.0) : random.bounded(6.0)));
        const qreal middle = (from.x() + to.x()) / 2;
        // Style 1 puts both control points halfway, each level with its own end, so the curve is
        // flat at every point and the hills join without a corner. Style 2 goes straight up or
        // down before it goes across, which gives roofs. Style 0 only draws the slanted line.
        if (style == 1)
            path.cubicTo({middle, from.y()}, {middle, to.y()}, to);
        if (style == 2)
            path.lineTo(from.x(), to.y());
        path.lineTo(to);
    }
    path.lineTo(path.currentPosition().x(), 100);
    return path;
}

void drawLandscape(QPainter &painter, qreal width, qint64 id, int view)
{
    // The layout depends on the order in which numbers are drawn from this generator. One more or
    // one fewer call changes everything after it.
    QRandomGenerator random(quint32(id * 31 + view));
    const int hue = hueOf(id) + view * 18;
    painter.fillRect(QRectF(0, 0, width, 100), fade(shade(hue, 200, 150), shade(hue + 55, 130, 255), 0, 70));
    for (int star = 0; star < 24; ++star)
        disc(painter, {random.bounded(width), random.bounded(42.0)}, 0.2 + random.bounded(0.45), shade(0, 0, 255, 170));

    const QPointF sun(width * (0.25 + random.bounded(0.5)), 30 + random.bounded(12.0));
    // The smaller halo lies on top of the larger, so the glow is stronger near the sun.
    for (const qreal halo : {27.0, 19.0})
        disc(painter, sun, halo, shade(0, 0, 255, 26));
    disc(painter, sun, 12, shade(hue + 70, 35, 255));

    // Layers go from back to front. They start lower each time, at 60, 75 and 90, and get darker,
    // with values of 190, 135 and 80. The fade begins 18 units above the level because that is as
    // high as a ridge can reach.
    for (int layer = 0; layer < 3; ++layer) {
        const qreal level = 60 + layer * 15;
        painter.fillPath(ridge(random, width, level, quint64(id) % 3),
                         fade(shade(hue + 20 - layer * 10, 160 + layer * 20, 190 - layer * 55),
                              shade(hue, 210, 110 - layer * 35), level - 18));
    }
}

void drawFigure(QPainter &painter, qint64 id, int clothes)
{
    const QColor skins[] = {0xF5CD8F, 0xE0A878, 0xFFDDB8, 0xB57A50, 0x8A5A3C};
    const QColor skin = skins[quint64(id) % std::size(skins)];
    // Only the clothes use `clothes`, turning their hue by 70 for each step. Skin and hair depend
    // on the id alone, so a new variant is the same person dressed differently.
    const int hue = hueOf(id) + 150 + clothes * 70;
    for (const qreal x : {37.5, 50.5})
        block(painter, {x, 62, 12, 31}, shade(hue + 40, 130, 110), 2);
    for (const qreal x : {25.5, 63.5}) {
        block(painter, {x, 36, 11, 28}, skin, 3);
        // The sleeve covers the arm down to 50, which leaves 14 units of skin showing.
        block(painter, {x, 35, 11, 15}, shade(hue, 180, 200), 3);
    }
    block(painter, {37, 35, 26, 29}, shade(hue, 170, 230), 2);
    block(painter, {39, 12, 22, 22}, skin, 6);
    block(painter, {38, 9, 24, 9}, shade(hueOf(id * 7), 150, 90 + int(quint64(id) % 4) * 40), 4);

    const QColor ink(0x2A211C);
    for (const qreal x : {45.5, 54.5})
        disc(painter, {x, 23}, 1.5, ink);
    // The pen stays on after this, so anything drawn later with the helpers would get an outline.
    // Arc angles are in sixteenths of a degree: from 205 the arc runs 130 degrees anticlockwise
    // through the bottom, which makes a smile.
    painter.setPen(QPen(ink, 1.1, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(45, 23, 10, 7), 205 * 16, 130 * 16);
}

void drawGem(QPainter &painter, qint64 id)
{
    // Gives 4 to 8 corners; id 7 gets 4 + 2 = 6.
    const int corners = 4 + int(quint64(id) % 5);
    const auto corner = [&](int index) {
        const qreal angle = 2 * std::numbers::pi * index / corners;
        return QPointF(50 + 32 * std::sin(angle), 50 - 32 * std::cos(angle));
    };
    // Each facet is a triangle from a point just above the centre to two neighbouring corners. The
    // last one uses corner(corners), a full turn, which is the first corner again and closes the
    // gem.
    for (int index = 0; index < corners; ++index) {
        painter.setBrush(shade(hueOf(id), 120 + index * 15, 255 - index * 16));
        painter.drawPolygon(QPolygonF{{50, 46}, corner(index), corner(index + 1)});
    }
}

} // namespace

QByteArray RobloxPictures::png(const QString &kind, qint64 id, int variant)
{
    const int side = kind == "body" ? 420 : kind == "icon" ? 256 : 150;
    QImage image(kind == "screenshot" ? QSize(768, 432) : QSize(side, side), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Both axes use the height, so nothing is stretched. A screenshot of 768 by 432 is therefore
    // about 178 units wide, which is why the landscape is told its width.
    painter.scale(image.height() / 100.0, image.height() / 100.0);

    if (kind == "head") {
        painter.fillRect(0, 0, 100, 100, fade(shade(hueOf(id), 120, 225), shade(hueOf(id) + 30, 180, 150)));
        // The shift comes before the scaling, so it counts in canvas units. A point x, y lands at
        // 2.4x - 70, 2.4y - 7, which moves the middle of the face from 50, 23 to about 50, 48.
        painter.translate(-70, -7);
        painter.scale(2.4, 2.4);
        drawFigure(painter, id, variant);
    } else if (kind == "body") {
        drawFigure(painter, id, variant);
    } else if (kind == "asset") {
        drawGem(painter, id);
    } else {
        drawLandscape(painter, 100.0 * image.width() / image.height(), id, variant);
    }
    painter.end();

    QBuffer buffer;
    // Light compression, because the stand-in answers from the thread that also runs the test.
    image.save(&buffer, "PNG", 80);
    return buffer.data();
}
