#include "views/theme/Theme.h"

#include <QFontDatabase>
#include <QQuickWindow>

#include <algorithm>

namespace {

QString familyOr(const QString &wanted, QFontDatabase::SystemFont fallback)
{
    return QFontDatabase::hasFamily(wanted) ? wanted : QFontDatabase::systemFont(fallback).family();
}

} // namespace

QFont Theme::font(qreal size, int weight, bool mono)
{
    static const QString textFamily = familyOr("Inter", QFontDatabase::GeneralFont);
    static const QString monoFamily = familyOr("DejaVu Sans Mono", QFontDatabase::FixedFont);

    QFont font(mono ? monoFamily : textFamily);
    // Qt has whole pixel sizes only; rounding down keeps a half size from outgrowing its place.
    font.setPixelSize(std::max(1, int(size)));
    font.setWeight(QFont::Weight(weight));
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QColor Theme::alpha(QColor color, qreal opacity)
{
    color.setAlphaF(color.alphaF() * float(opacity));
    return color;
}

QColor Theme::brighter(const QColor &color, qreal amount)
{
    const auto raise = [amount](float part) { return std::min(1.0F, part + float(amount)); };
    return QColor::fromRgbF(raise(color.redF()), raise(color.greenF()), raise(color.blueF()), color.alphaF());
}

qreal Theme::scale(qreal factor)
{
    // Qt names its scene graph once the first window exists, which is before any item in it asks.
    return QQuickWindow::sceneGraphBackend() == "software" ? 1 : factor;
}
