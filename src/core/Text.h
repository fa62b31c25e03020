#pragma once

#include <QString>
#include <optional>

/// Exact readings of text, where Qt's own accept more than our formats do.
namespace Text {

/// Without leading and trailing spaces and tabs. Unlike `QString::trimmed`, line breaks stay.
QString withoutBlanks(const QString &text);

/// ASCII digits with an optional sign and nothing else around them.
std::optional<qint64> integer(QStringView text);

/// A decimal number with an optional fraction and exponent and nothing else around it.
std::optional<double> number(QStringView text);

/// Nothing for an empty text.
std::optional<QString> nonEmpty(const std::optional<QString> &text);

/// As a reader counts them: an emoji is one, however many code units it takes.
int characterCount(const QString &text);

} // namespace Text
