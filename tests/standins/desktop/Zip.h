#pragma once

#include <QList>
#include <QString>

struct ZipEntry {
    /// Written as it stands, however unsafe. A folder's ends in a slash.
    QString path;
    QByteArray content;
    bool executable = false;
    /// Makes the entry a symbolic link.
    QString linkTo;
};

/// An uncompressed zip archive, so that a test can find and damage the contents.
QByteArray zipOf(const QList<ZipEntry> &entries);
