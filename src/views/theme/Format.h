#pragma once

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>

/// Numbers and times as the pages show them.
class Format : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// 999, 1.5K, 2.3M
    Q_INVOKABLE static QString compact(qint64 count);
    /// 12,345
    Q_INVOKABLE static QString grouped(qint64 count);
    /// 512 bytes, 12 KB, 3.4 MB
    Q_INVOKABLE static QString bytes(qint64 count);
    /// 45m, 1h 5m
    Q_INVOKABLE static QString playTime(qint64 seconds);

    /// now, 5 minutes ago, yesterday, last week, in 2 hours
    static QString relative(const QDateTime &moment, const QDateTime &now);
    /// How long `relative` reads as it does now, or a minute where that is longer.
    static std::chrono::milliseconds relativeLasts(const QDateTime &moment, const QDateTime &now);
    /// Dec 21, 2026
    static QString date(const QDateTime &moment);
    /// 3:07 PM
    static QString time(const QDateTime &moment);
    /// Dec 21, 2026 at 3:07 PM
    static QString dateTime(const QDateTime &moment);
};
