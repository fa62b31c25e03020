/*
 * Draws a named SVG from the resources, tinted and slightly outlined. glyphs() reads Symbols.txt
 * once, on first use, and the other methods look symbols up in that table; paint() reads the
 * drawing itself anew each time.
 */
#include "views/theme/Icon.h"

#include <QFile>
#include <QPainter>
#include <QQmlInfo>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal sidePerSize = 1.15;
constexpr qreal iconSide = 16;

struct Glyph {
    QString file;
    qreal zoom = 1;
};

QByteArray resource(const QString &name)
{
    QFile file(":/icons/" + name);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

const QHash<QString, Glyph> &glyphs()
{
    static const auto table = [] {
        QHash<QString, Glyph> table;
        for (const QString &line : QString::fromUtf8(resource("Symbols.txt")).split('\n', Qt::SkipEmptyParts)) {
            // A line `star star-fill 1.2` maps star to star-fill.svg at zoom 1.2; without the
            // third word the zoom is 1.
            const QStringList words = line.split(' ', Qt::SkipEmptyParts);
            if (!line.startsWith('#'))
                table.insert(words[0], {words[1] + ".svg", words.value(2, "1").toDouble()});
        }
        return table;
    }();
    return table;
}

} // namespace

Icon::Icon(QQuickItem *parent)
    : Drawing(parent)
{
    setSize(Theme::body);
}

QStringList Icon::symbols()
{
    return glyphs().keys();
}

void Icon::setSymbol(const QString &symbol)
{
    // An unknown symbol is still stored after the warning, and paint() then draws nothing. An
    // empty one shows no icon without a warning.
    if (!symbol.isEmpty() && !glyphs().contains(symbol))
        qmlWarning(this) << "No icon for the symbol " << symbol;
    m_symbol = symbol;
    emit symbolChanged();
}

void Icon::setSize(qreal size)
{
    m_size = size;
    const int side = qRound(size * sidePerSize);
    setImplicitSize(side, side);
    emit sizeChanged();
}

void Icon::paint(QPainter *painter)
{
    const auto glyph = glyphs().constFind(m_symbol);
    if (glyph == glyphs().cend())
        return;

    // The icons' lines are too thin beside text, so they get an outline, which must stay inside the item.
    const qreal outline = m_bold ? 0.9 : 0.35;
    // name() leaves out the alpha, which the painter's opacity carries instead.
    const QString paints =
        uR"(fill="%1" stroke="%1" stroke-width="%2" stroke-linejoin="round")"_s.arg(m_color.name()).arg(outline);
    QSvgRenderer renderer(resource(glyph->file).replace(R"(fill="currentColor")", paints.toUtf8()));
    // Half the outline lies beyond each edge of a drawing 16 units wide, so the drawing shrinks:
    // at implicit width 18 and zoom 1, an outline of 0.9 gives 18 * 16 / 16.9, about 17.
    const qreal side = implicitWidth() * glyph->zoom * iconSide / (iconSide + outline);
    painter->setOpacity(m_color.alphaF());
    renderer.render(painter, QRectF((width() - side) / 2, (height() - side) / 2, side, side));
}
