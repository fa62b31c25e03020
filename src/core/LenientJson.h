#pragma once

#include <QJsonValue>
#include <QUrl>
#include <optional>

/// Reads an answer in which anything may be missing, null or of another type: each of those reads as nothing.
///
///     const qint64 playing = json["stats"]["playing"].integer().value_or(0);
class LenientJson {
public:
    LenientJson(QJsonValue value = QJsonValue::Undefined);
    /// Bytes that aren't JSON give a value that holds nothing.
    static LenientJson parse(const QByteArray &bytes);

    LenientJson operator[](QAnyStringView key) const;
    /// An element of a list.
    LenientJson at(qsizetype index) const;

    const QJsonValue &value() const { return m_value; }
    bool isObject() const { return m_value.isObject(); }
    bool isList() const { return m_value.isArray(); }

    std::optional<QString> text() const;
    /// A whole number, exact over all 64 bits.
    std::optional<qint64> integer() const;
    std::optional<double> number() const;
    std::optional<bool> flag() const;
    /// A text that is a URL and not empty.
    std::optional<QUrl> url() const;
    /// Empty for anything but a list.
    QList<LenientJson> list() const;

private:
    QJsonValue m_value;
};
