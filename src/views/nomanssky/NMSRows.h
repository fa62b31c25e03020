#pragma once

#include "nomanssky/NMSBackups.h"

struct NMSSaveRow {
    Q_GADGET
    Q_PROPERTY(QString file MEMBER file)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString modified MEMBER modified)

public:
    static NMSSaveRow of(const NMSSlot &save, const QDateTime &now);

    QString file;
    QString symbol;
    QString title;
    QString detail;
    /// Empty when the date can't be read.
    QString modified;
};

struct NMSBackupRow {
    Q_GADGET
    Q_PROPERTY(QString dir MEMBER dir)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString detail MEMBER detail)

public:
    static NMSBackupRow of(const NMSBackups::Entry &backup);

    QString dir;
    QString title;
    QString detail;
};
