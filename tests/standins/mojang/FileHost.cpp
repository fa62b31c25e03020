/*
 * Keeps contents by path and looks them up at each request, so publishing to a path again replaces
 * what is served there. The JSON and library forms end in the first `publish`, whose result
 * describes exactly the bytes it stored.
 */
#include "standins/mojang/FileHost.h"

#include "core/Files.h"

#include <QCryptographicHash>

FileHost::FileHost()
{
    route("GET", "/**", [this](const ServedRequest &request) {
        return m_files.contains(request.path) ? Reply{.body = content(request.path)} : Reply{.status = 404};
    });
}

QJsonObject FileHost::publish(const QString &path, const QByteArray &content)
{
    m_files.insert(path, content);
    // The content is kept under the plain path, while the address is encoded: a space becomes
    // "%20" and slashes stay.
    return {
        {"url", base() + QUrl::toPercentEncoding(path, "/")}, {"sha1", sha1Text(content)}, {"size", content.size()}};
}

QJsonObject FileHost::publish(const QString &path, const QJsonObject &document)
{
    return publish(path, QJsonDocument(document).toJson(QJsonDocument::Compact));
}

QJsonObject FileHost::publishLibrary(const QString &name, const QByteArray &jar)
{
    QJsonObject artifact = publish("/maven/" + repositoryPath(name), jar);
    artifact["path"] = repositoryPath(name);
    return artifact;
}

QString sha1Text(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex();
}

QString repositoryPath(const QString &name)
{
    // "a.b:c:1.0:x" gives "a/b/c/1.0/c-1.0-x.jar". Fewer than three pieces would index past the
    // end.
    QStringList pieces = name.split(':');
    const QString file = pieces.mid(1).join('-') + ".jar";
    return QStringList{pieces[0].replace('.', '/'), pieces[1], pieces[2], file}.join('/');
}

QByteArray jarOf(const QString &className, QList<ZipEntry> others)
{
    const QString path = "standin/" + className + ".class";
    return zipOf(others << ZipEntry{path, Files::read(ORYN_CLASSES "/" + path).value()});
}

QByteArray emptyJar(const QString &name)
{
    return zipOf({{"name.txt", name.toUtf8()}});
}
