#include "platform/linux/XdgDesktop.h"

#include "platform/Bundle.h"
#include "platform/GameSpawn.h"
#include "platform/System.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

QString ownEntry()
{
    return applicationId + u".desktop"_s;
}

void xdgOpen(const QString &target)
{
    try {
        // Spawned like a game, because the browser that it starts must outlive Oryn too.
        GameSpawn::run({.executable = QStandardPaths::findExecutable("xdg-open"), .arguments = {target}});
    } catch (const GameSpawn::Failure &) {
        writeSystemLog(LogLevel::Error, "launch", "Couldn't start xdg-open. Is xdg-utils installed?");
    }
}

/// Its output, when it succeeds.
std::optional<QString> xdgMime(const QStringList &arguments)
{
    QProcess process;
    process.start("xdg-mime", arguments);
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

/// A path as one word of a desktop entry's Exec line, which is unescaped once as a value and once as a command.
QString execWord(QString path)
{
    static const QRegularExpression plain(R"(\A[\w/.+-]+\z)");
    static const QRegularExpression special(R"((["`$\\]))");
    if (plain.match(path).hasMatch())
        return path;
    return '"' + path.replace(special, R"(\\1)").replace('\\', R"(\\)").replace('\n', R"(\n)").replace('%', "%%") + '"';
}

/// Only a desktop entry can be a handler, so a bundle is given one. Returns its name.
std::optional<QString> writeEntry(const QString &bundle)
{
    const auto executable = Bundle::info(bundle).executable;
    static const QRegularExpression unsafe("[^A-Za-z0-9]");
    const QString title = QFileInfo(bundle).completeBaseName().replace(unsafe, "-");
    const QString name = u"oryn-%1.desktop"_s.arg(title);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);

    QSaveFile file(folder + '/' + name);
    if (!executable || !QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly))
        return std::nullopt;
    file.write(
        u"[Desktop Entry]\nType=Application\nName=%1\nExec=%2 %u\nNoDisplay=true\n"_s.arg(title, execWord(*executable))
            .toUtf8());
    return file.commit() ? std::optional(name) : std::nullopt;
}

} // namespace

void XdgDesktop::openURL(const QString &url)
{
    // Without a scheme it would be taken for an option or a file.
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]*:");
    if (scheme.match(url).hasMatch())
        xdgOpen(url);
}

void XdgDesktop::openPath(const QString &path)
{
    if (const QFileInfo item(path); item.exists())
        xdgOpen(item.absoluteFilePath());
}

void XdgDesktop::reveal(const QString &path)
{
    openPath(QFileInfo(QDir::cleanPath(path)).absolutePath());
}

bool XdgDesktop::moveToTrash(const QString &path)
{
    // When Qt can't make the Trash, it moves the item into the working folder instead and calls that a success.
    const QDir data(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    data.mkpath(".");
    data.mkdir("Trash", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QFileInfo(data.filePath("Trash")).isDir() && Desktop::moveToTrash(path);
}

bool XdgDesktop::canHandleLinks() const
{
    return !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, ownEntry()).isEmpty();
}

bool XdgDesktop::isLinkHandler(const QString &scheme) const
{
    return canHandleLinks() && xdgMime({"query", "default", "x-scheme-handler/" + scheme}) == ownEntry();
}

void XdgDesktop::setLinkHandler(const QString &scheme, const std::optional<QString> &path)
{
    if (!path && !canHandleLinks())
        throw std::runtime_error("Oryn can open links only once it is installed.");
    // Without this folder xdg-mime writes nothing and still reports success.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    const auto entry = path ? writeEntry(*path) : ownEntry();
    if (!entry || !xdgMime({"default", *entry, "x-scheme-handler/" + scheme}))
        throw std::runtime_error(u"Couldn't change which application opens %1 links."_s.arg(scheme).toStdString());
}

} // namespace platform
