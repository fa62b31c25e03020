#pragma once

#include <QList>
#include <QString>
#include <optional>

/// The JSON object in which the Roblox app keeps its local storage.
///
/// Most of it is the app's own business, and Qt's parser would round its large numbers. So values stay the very bytes
/// that the app wrote.
class AppStorage {
public:
    /// Nothing unless the bytes are a JSON object.
    static std::optional<AppStorage> parse(const QByteArray &bytes);
    QByteArray toJson() const;

    /// A text as itself and any other value as it is written, so that 123 and "123" read the same.
    std::optional<QString> description(const QString &name) const;
    /// Nothing for a value that is no text.
    std::optional<QString> text(const QString &name) const;
    /// Makes the entry what it is in `other`, where it may be absent.
    void copyEntry(const QString &name, const AppStorage &other);

private:
    struct Entry {
        QString name;
        QByteArray writtenName;
        QByteArray writtenValue;
    };

    const Entry *find(const QString &name) const;

    QList<Entry> m_entries;
};
