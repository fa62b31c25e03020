/*
 * Reads and measures text by rules narrower than Qt's: Qt does the conversion, then a check of the
 * characters rejects what it let through.
 */
#include "core/Text.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

bool isBlank(QChar character)
{
    // A tab is a control character, not a space separator, so it has to be named.
    return character == '\t' || character.category() == QChar::Separator_Space;
}

bool holdsOnly(QStringView text, QStringView allowed)
{
    return std::ranges::all_of(text, [allowed](QChar character) { return allowed.contains(character); });
}

} // namespace

QString Text::withoutBlanks(const QString &text)
{
    QStringView rest = text;
    while (!rest.isEmpty() && isBlank(rest.front()))
        rest = rest.sliced(1);
    while (!rest.isEmpty() && isBlank(rest.back()))
        rest.chop(1);
    return rest.toString();
}

std::optional<qint64> Text::integer(QStringView text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // toLongLong skips surrounding whitespace, so " 12" converts but is turned down for its space.
    return ok && holdsOnly(text, u"+-0123456789") ? std::optional(value) : std::nullopt;
}

std::optional<double> Text::number(QStringView text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && holdsOnly(text, u"+-0123456789.eE") ? std::optional(value) : std::nullopt;
}

std::optional<QString> Text::nonEmpty(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? text : std::nullopt;
}

int Text::characterCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // The finder starts at 0 and ends with -1: "ab" gives 1, 2, -1, so the count is 2.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}
