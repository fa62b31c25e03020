/*
 * Wraps one JSON value with the key it came from, and turns a failed conversion into a DecodeError
 * that names that key. LenientJson does the converting; require() unwraps its result or calls
 * fail(). Members and list elements are wrapped the same way, so a nested read reports the nearest
 * key.
 */
#include "core/StrictJson.h"

#include "core/Stored.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

StrictJson::StrictJson(QJsonValue value, QString key)
    : m_json(std::move(value))
    , m_key(std::move(key))
{
}

StrictJson StrictJson::parse(const QByteArray &bytes)
{
    QJsonParseError problem;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &problem);
    // A parse error leaves the document null. Only the parser's message and byte offset are passed
    // on.
    if (document.isNull())
        throw DecodeError(
            u"The data isn't valid JSON: %1 at byte %2."_s.arg(problem.errorString()).arg(problem.offset));
    return StrictJson(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()));
}

StrictJson StrictJson::operator[](QAnyStringView key) const
{
    const QString name = key.toString();
    // A missing key gives an undefined value, so json["a"]["b"] without "a" throws at the second
    // step, in object().
    return StrictJson(object().value(name), name);
}

bool StrictJson::isAbsent() const
{
    return value().isUndefined() || value().isNull();
}

QString StrictJson::text() const
{
    return require(m_json.text(), "a text");
}

qint64 StrictJson::integer() const
{
    return require(m_json.integer(), "a whole number");
}

double StrictJson::number() const
{
    return require(m_json.number(), "a number");
}

bool StrictJson::flag() const
{
    return require(m_json.flag(), "true or false");
}

QUrl StrictJson::url() const
{
    return require(m_json.url(), "a URL");
}

QUuid StrictJson::uuid() const
{
    return require(Stored::uuid(text()), "a UUID");
}

QDateTime StrictJson::isoDate() const
{
    return require(Stored::isoDate(text()), "an ISO-8601 date");
}

QDateTime StrictJson::dateSince2001() const
{
    return Stored::dateSince2001(number());
}

QStringList StrictJson::texts() const
{
    return list(&StrictJson::text);
}

void StrictJson::fail(const char *expected) const
{
    const QString place = m_key.isEmpty() ? u"The data"_s : '"' + m_key + '"';
    // Only an undefined value counts as missing here. Null gets the other message, although
    // isAbsent() treats both alike.
    throw DecodeError(value().isUndefined() ? place + " is missing." : place + " isn't " + expected + '.');
}

QJsonObject StrictJson::object() const
{
    if (!m_json.isObject())
        fail("an object");
    return value().toObject();
}

QList<StrictJson> StrictJson::elements() const
{
    if (!m_json.isList())
        fail("a list");
    QList<StrictJson> result;
    // Elements take the list's key, so a bad entry of "tags" is reported as "tags".
    for (const QJsonValue element : value().toArray())
        result.append(StrictJson(element, m_key));
    return result;
}
