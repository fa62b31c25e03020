#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>
#include <QUuid>
#include <functional>
#include <optional>

/// The exact forms that values take in Oryn's files and settings.
namespace Stored {

/// Upper case, without braces.
QString uuidText(const QUuid &id);
/// The 36-character form, in either case.
std::optional<QUuid> uuid(const QString &text);

/// UTC with whole seconds: "2025-01-31T12:34:56Z".
QString isoText(const QDateTime &time);
/// An internet date-time with whole seconds and a zone.
std::optional<QDateTime> isoDate(const QString &text);

double secondsSince2001(const QDateTime &time);
QDateTime dateSince2001(double seconds);

QString urlText(const QUrl &url);

/// Sets `key` to `convert(*value)`. An absent value is left out, never written as null.
template <typename T, typename Convert = std::identity>
void put(QJsonObject &object, const QString &key, const std::optional<T> &value, Convert convert = {})
{
    if (value)
        object.insert(key, std::invoke(convert, *value));
}

template <typename Range, typename Convert = std::identity>
QJsonArray array(const Range &values, Convert convert = {})
{
    QJsonArray result;
    for (const auto &value : values)
        result.append(std::invoke(convert, value));
    return result;
}

} // namespace Stored
