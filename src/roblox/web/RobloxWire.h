#pragma once

#include "core/HttpMessages.h"

/// The forms that all of Roblox's web services share. Whatever is missing, null or mistyped reads as nothing.
namespace RobloxWire {

/// "1,22,333"
QString idList(const QList<qint64> &ids);
QList<QList<qint64>> batches(const QList<qint64> &ids, qsizetype size);
/// Percent-encodes everything but letters and digits.
QString encodeAll(const QString &text);
/// "&cursor=…", or an empty text for the first page.
QString cursorQuery(const std::optional<QString> &cursor);

/// Throws `RobloxAuth::Failure::http` for any status but 200.
void requireOK(const HttpResponse &response);
/// The body of a 200 answer. One that isn't JSON throws `DecodeError`.
LenientJson document(const HttpResponse &response);
/// Like `document`, but anything other than an object is a failure too.
LenientJson object(const HttpResponse &response);
/// Like `document`, but yields the "data" list of objects and fails without one.
QList<LenientJson> entries(const HttpResponse &response);

/// Nothing unless it is a list that holds only objects.
std::optional<QList<LenientJson>> objectList(const LenientJson &json);
/// The same, with nothing read as an empty list.
QList<LenientJson> objects(const LenientJson &json);
/// The first object of an answer's "data".
LenientJson firstEntry(const LenientJson &answer);

/// A number with its fraction cut off.
std::optional<qint64> whole(const LenientJson &json);
QString textOrEmpty(const LenientJson &json);
/// An internet date-time, with or without a fraction of a second.
std::optional<QDateTime> date(const LenientJson &json);

/// The `id` of each record, in order.
template <typename Record>
QList<qint64> idsOf(const QList<Record> &records)
{
    QList<qint64> ids;
    for (const Record &record : records)
        ids.append(record.id);
    return ids;
}

} // namespace RobloxWire
