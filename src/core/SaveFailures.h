#pragma once

#include <QObject>

/// Where a save that failed is told. A store keeps what it couldn't write and writes all of it at its next save, but
/// until then the user must not take their change as stored, so the window says so while they still look at it.
class SaveFailures : public QObject {
    Q_OBJECT

public:
    /// `message` names the file and the system's reason.
    void report(const QString &message) { emit failed(message); }

signals:
    void failed(const QString &message);
};
