#include "core/LenientJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

LenientJson::LenientJson(QJsonValue value)
    : m_value(std::move(value))
{
}

LenientJson LenientJson::parse(const QByteArray &bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isNull())
        return {};
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

LenientJson LenientJson::operator[](QAnyStringView key) const
{
    return m_value[key.toString()];
}

LenientJson LenientJson::at(qsizetype index) const
{
    return m_value[index];
}

std::optional<QString> LenientJson::text() const
{
    return m_value.isString() ? std::optional(m_value.toString()) : std::nullopt;
}

std::optional<qint64> LenientJson::integer() const
{
    // Only a whole number reads the same whatever the fallback is.
    const qint64 value = m_value.toInteger(0);
    return value == m_value.toInteger(1) ? std::optional(value) : std::nullopt;
}

std::optional<double> LenientJson::number() const
{
    return m_value.isDouble() ? std::optional(m_value.toDouble()) : std::nullopt;
}

std::optional<bool> LenientJson::flag() const
{
    return m_value.isBool() ? std::optional(m_value.toBool()) : std::nullopt;
}

std::optional<QUrl> LenientJson::url() const
{
    const QUrl url(m_value.toString());
    return url.isValid() ? std::optional(url) : std::nullopt;
}

QList<LenientJson> LenientJson::list() const
{
    QList<LenientJson> elements;
    for (const QJsonValue element : m_value.toArray())
        elements.append(element);
    return elements;
}
