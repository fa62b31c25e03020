#include "platform/System.h"

#include <QDateTime>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

/// Oryn's own settings take a few kilobytes. A file far larger is none of Oryn's, and reading it would take twice its
/// size in memory, so it is never read.
constexpr qint64 largestSettings = 1 << 20;

QString reasonOf(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

/// Why the file is no settings of Oryn's: Qt can't read it, or it holds what Qt never writes, such as a NUL or text
/// that isn't UTF-8, which Qt would read all the same and write over at the next change. Empty when the file is whole
/// or missing.
QString whyUnreadable(const QString &path)
{
    // Without waiting, since opening a pipe waits for a writer.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return errno == ENOENT || errno == ENOTDIR ? QString() : reasonOf(errno);
    QFile file;
    file.open(handle, QIODevice::ReadOnly, QFile::AutoCloseHandle);
    struct stat status{};
    if (::fstat(handle, &status) != 0)
        return reasonOf(errno);
    if (!S_ISREG(status.st_mode))
        return "it is not a file";
    if (status.st_size > largestSettings)
        return u"it is larger than %1 MiB"_s.arg(largestSettings >> 20);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return file.errorString();
    // Qt writes a NUL as an escape, and any other text as UTF-8.
    if (bytes.contains('\0'))
        return "it holds a NUL";
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)QString(utf8(bytes));
    if (utf8.hasError())
        return "it is not UTF-8 text";

    // Qt reads the lines of a group only once a key in it is asked for.
    const QSettings reader(path, QSettings::NativeFormat);
    (void)reader.allKeys();
    switch (reader.status()) {
    case QSettings::NoError:
        return {};
    case QSettings::FormatError:
        return "it is not in the settings format";
    case QSettings::AccessError:
        return "it couldn't be read";
    }
    return {};
}

/// Under the name that an unreadable data file gets: ".unreadable-" and the time in seconds before its ending, and
/// "-2" after them for a second file within the same second.
std::optional<QString> moveAside(const QString &path)
{
    const QFileInfo file(path);
    const QString stem = file.completeBaseName() + ".unreadable-" + QString::number(QDateTime::currentSecsSinceEpoch());
    for (int copy = 1;; ++copy) {
        const QString name = stem + (copy == 1 ? QString() : u"-%1"_s.arg(copy)) + '.' + file.suffix();
        const QByteArray place = QFile::encodeName(file.dir().filePath(name));
        struct stat taken{};
        if (::lstat(place.constData(), &taken) == 0)
            continue;
        if (errno != ENOENT || ::rename(QFile::encodeName(path).constData(), place.constData()) != 0)
            return std::nullopt;
        return name;
    }
}

} // namespace

QString settingsFile(const System::Folders &folders)
{
    return folders.configuration + "/Oryn/Oryn.conf";
}

std::unique_ptr<QSettings> openSettings(const SettingsSetAside &setAside)
{
    // Where Qt keeps them, looked at before Qt reads them.
    const QString path =
        settingsFile({.configuration = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)});
    if (const QString reason = whyUnreadable(path); !reason.isEmpty()) {
        const auto keptAs = moveAside(path);
        if (setAside)
            setAside(path, reason, keptAs);
    }
    return std::make_unique<QSettings>("Oryn", "Oryn");
}

} // namespace platform
