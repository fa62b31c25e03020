#pragma once

#include <QMap>
#include <QSettings>
#include <memory>

/// The user's small preferences. A stored value of the wrong kind reads as no value.
class Settings {
public:
    explicit Settings(std::unique_ptr<QSettings> storage);

    bool flag(const QString &key, bool fallback) const;
    int integer(const QString &key, int fallback) const;
    QString text(const QString &key, const QString &fallback = {}) const;
    QMap<QString, QString> textMap(const QString &key) const;

    /// Written at once; nothing waits for the program to quit.
    void set(const QString &key, const QVariant &value);

private:
    std::unique_ptr<QSettings> m_storage;
};
