#pragma once

#include "core/SaveFailures.h"

#include <QMap>
#include <QSettings>
#include <memory>

/// The user's small preferences. A stored value of the wrong kind reads as no value.
class Settings {
public:
    /// The user's own, where the system keeps them. A damaged file that was moved aside is logged.
    Settings();
    explicit Settings(std::unique_ptr<QSettings> storage);

    bool flag(const QString &key, bool fallback) const;
    int integer(const QString &key, int fallback) const;
    QString text(const QString &key, const QString &fallback = {}) const;
    QMap<QString, QString> textMap(const QString &key) const;

    /// Written at once; nothing waits for the program to quit. A value that couldn't be written is reported to
    /// `failures` and still read back, and the next write that succeeds stores it too.
    void set(const QString &key, const QVariant &value);

    /// Where the saves of the settings, and of the data files whose owners pass it on, report their failures.
    SaveFailures &failures() { return m_failures; }

private:
    /// Whether the file holds every value that was set.
    bool isStored() const;
    /// The system's reason, when it tells one.
    QString whyUnwritable() const;

    std::unique_ptr<QSettings> m_storage;
    SaveFailures m_failures;
};
