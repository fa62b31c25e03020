#pragma once

#include "core/Error.h"
#include "core/LenientJson.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QUuid>
#include <functional>

/// Says what was wrong and where, and never repeats a value: documents can hold secrets.
class DecodeError : public Error {
public:
    using Error::Error;
};

/// Reads a document of a fixed form: a missing or mistyped value throws `DecodeError` and fails the whole.
///
///     Account{.id = json["id"].uuid(), .alias = json["alias"].optional(&StrictJson::text)}
class StrictJson {
    template <typename Read>
    using Result = std::decay_t<std::invoke_result_t<Read, const StrictJson &>>;

public:
    explicit StrictJson(QJsonValue value, QString key = {});
    static StrictJson parse(const QByteArray &bytes);

    /// A member of this object. That it is missing shows only when it is read.
    StrictJson operator[](QAnyStringView key) const;

    const QJsonValue &value() const { return m_json.value(); }
    /// Missing or null.
    bool isAbsent() const;

    QString text() const;
    qint64 integer() const;
    double number() const;
    bool flag() const;
    QUrl url() const;
    QUuid uuid() const;
    QDateTime isoDate() const;
    QDateTime dateSince2001() const;
    QStringList texts() const;

    /// Nothing when absent; a value that is present must still be right.
    template <typename Read>
    std::optional<Result<Read>> optional(Read read) const
    {
        return isAbsent() ? std::nullopt : std::optional(std::invoke(read, *this));
    }

    template <typename Read>
    QList<Result<Read>> list(Read read) const
    {
        QList<Result<Read>> values;
        for (const StrictJson &element : elements())
            values.append(std::invoke(read, element));
        return values;
    }

    template <typename Read>
    QMap<QString, Result<Read>> map(Read read) const
    {
        QMap<QString, Result<Read>> values;
        const QJsonObject members = object();
        for (auto member = members.begin(); member != members.end(); ++member)
            values.insert(values.cend(), member.key(), std::invoke(read, StrictJson(member.value(), member.key())));
        return values;
    }

    /// Fails the document because this value isn't `expected`, as in "a status".
    [[noreturn]] void fail(const char *expected) const;

    /// What a caller's own conversion of this value gave, or `fail(expected)`.
    template <typename T>
    T require(std::optional<T> converted, const char *expected) const
    {
        if (!converted)
            fail(expected);
        return std::move(*converted);
    }

private:
    QJsonObject object() const;
    QList<StrictJson> elements() const;

    LenientJson m_json;
    QString m_key;
};
