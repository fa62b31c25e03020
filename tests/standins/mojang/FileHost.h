#pragma once

#include "standins/desktop/Zip.h"
#include "standins/http/StandInServer.h"

#include <QJsonObject>

/// A stand-in server that hands out files.
class FileHost : public StandInServer {
public:
    FileHost();

    /// Serves `content` at `path`, and returns the "url", "sha1" and "size" by which a document names it.
    QJsonObject publish(const QString &path, const QByteArray &content);
    QJsonObject publish(const QString &path, const QJsonObject &document);
    /// Serves a jar at its Maven path, and returns it as an artifact.
    QJsonObject publishLibrary(const QString &name, const QByteArray &jar);

    QByteArray content(const QString &path) const { return m_files.value(path); }

private:
    QHash<QString, QByteArray> m_files;
};

QString sha1Text(const QByteArray &content);
/// Of "group:artifact:version[:classifier]".
QString repositoryPath(const QString &name);
/// A jar of one of the classes in java/, and `others`.
QByteArray jarOf(const QString &className, QList<ZipEntry> others = {});
/// A jar without code, which differs for each `name`.
QByteArray emptyJar(const QString &name);
