#pragma once

#include <QDateTime>
#include <QStringList>
#include <optional>

/// One save file. The game keeps two for each of its slots: an autosave with an odd number, then a manual save.
struct NMSSlot {
    /// The saves in a folder, by number.
    static QList<NMSSlot> list(const QString &folder);

    QString name() const;
    QString folder() const;
    /// The save and, where it is there, the "mf_" file that belongs to it.
    QStringList files() const;

    /// 1 for a name without a number.
    int number() const;
    /// The slot as the game counts it.
    qint64 slot() const { return (qint64(number()) + 1) / 2; }
    bool isAutosave() const { return number() % 2 != 0; }

    std::optional<QDateTime> modified() const;
    qint64 size() const;

    bool operator==(const NMSSlot &) const = default;

    QString file;
};
