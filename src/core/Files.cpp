#include "core/Files.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
namespace fs = std::filesystem;

namespace {

fs::path native(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

/// Qt's file classes report a failure only as text, but leave the system's number behind.
std::error_code lastError()
{
    return {errno ? errno : EIO, std::generic_category()};
}

[[noreturn]] void refuse(const QString &text)
{
    throw Error(u"Refused the unsafe file name \"%1\"."_s.arg(text));
}

/// The file that `path` leads to through links, which need not exist.
QString linkedFile(QString path)
{
    for (int depth = 0; depth < 40 && QFileInfo(path).isSymLink(); ++depth)
        path = QFileInfo(path).symLinkTarget();
    return path;
}

bool writeAll(int file, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(file, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

/// Throws unless `status` is of a file: a pipe or a device may never end, or never begin.
void refuseUnlessFile(const QString &action, const QString &path, const struct stat &status)
{
    const auto notAFile = [&](const char *what) {
        throw FileError(action, path, std::make_error_code(std::errc::invalid_argument),
                        u"it is %1, not a file"_s.arg(QLatin1StringView(what)));
    };
    if (S_ISDIR(status.st_mode))
        throw FileError(action, path, std::make_error_code(std::errc::is_a_directory));
    if (S_ISFIFO(status.st_mode))
        notAFile("a pipe");
    if (S_ISSOCK(status.st_mode))
        notAFile("a socket");
    if (!S_ISREG(status.st_mode))
        notAFile("a device");
}

/// The file that `replace` is to take the place of at `target`, which `path` leads to; nothing when there is none yet.
/// Renaming over a device or a pipe would put a file in its place, and over a loop of links, in place of the link.
std::optional<struct stat> replaceableFile(const QString &path, const QByteArray &target)
{
    struct stat status{};
    errno = 0;
    if (::stat(target.constData(), &status) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw FileError("save", path, lastError());
    }
    refuseUnlessFile("save", path, status);
    // The system lets root write anything, but a file that its owner may not write was made read-only on purpose.
    if (::access(target.constData(), W_OK) != 0)
        throw FileError("save", path, lastError());
    if ((status.st_mode & S_IWUSR) == 0)
        throw FileError("save", path, std::make_error_code(std::errc::permission_denied));
    return status;
}

/// Gives the new `file` the owner and group of the file that it replaces, as far as the process may: a user's file
/// that root saves stays the user's, who can then save it again.
void keepOwner(int file, const struct stat &existing)
{
    struct stat created{};
    if (::fstat(file, &created) != 0 || (created.st_uid == existing.st_uid && created.st_gid == existing.st_gid))
        return;
    if (::fchown(file, existing.st_uid, existing.st_gid) != 0)
        (void)::fchown(file, uid_t(-1), existing.st_gid);
}

constexpr qsizetype randomDigits = 16;
constexpr QLatin1StringView temporaryStart(".oryn-");

} // namespace

FileError::FileError(const QString &action, const QString &path, std::error_code code, const QString &reason)
    : Error(u"Couldn't %1 %2 (%3)."_s.arg(action, QFileInfo(path).fileName(),
                                          reason.isEmpty() ? QString::fromStdString(code.message()) : reason))
    , path(path)
    , code(code)
{
}

std::optional<QByteArray> Files::read(const QString &path, qint64 largest)
{
    errno = 0;
    // Without waiting, since opening a pipe waits for a writer.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        throw FileError("read", path, lastError());
    }
    QFile file;
    file.open(handle, QIODevice::ReadOnly, QFile::AutoCloseHandle);
    struct stat status{};
    if (::fstat(handle, &status) != 0)
        throw FileError("read", path, lastError());
    refuseUnlessFile("read", path, status);
    if (status.st_size > largest)
        throw Error(largerThan(largest));
    // The file may grow while it is read.
    QByteArray bytes = largest < std::numeric_limits<qint64>::max() ? file.read(largest + 1) : file.readAll();
    if (file.error() != QFile::NoError)
        throw FileError("read", path, lastError());
    if (bytes.size() > largest)
        throw Error(largerThan(largest));
    return bytes;
}

QString Files::largerThan(qint64 largest)
{
    return u"it is larger than %1 MiB"_s.arg(largest >> 20);
}

void Files::replace(const QString &path, const QByteArray &bytes, NewFile newFile)
{
    const QByteArray target = QFile::encodeName(linkedFile(path));
    const QByteArray temporary = QFile::encodeName(temporaryFor(QFile::decodeName(target)));
    const std::optional<struct stat> existing = replaceableFile(path, target);
    // Nobody else may read the new file before it has the old one's permissions.
    const mode_t mode = existing || newFile == NewFile::Private ? 0600 : 0666;
    errno = 0;
    const int file = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0)
        throw FileError("save", path, lastError());

    if (existing)
        keepOwner(file, *existing);
    // After the owner, whose change may clear the set-id bits.
    bool done =
        (!existing || ::fchmod(file, existing->st_mode & 07777) == 0) && writeAll(file, bytes) && ::fsync(file) == 0;
    std::error_code code = done ? std::error_code() : lastError();
    if (::close(file) != 0 && done) {
        done = false;
        code = lastError();
    }
    if (done && ::rename(temporary.constData(), target.constData()) != 0) {
        done = false;
        code = lastError();
    }
    if (!done) {
        ::unlink(temporary.constData());
        throw FileError("save", path, code);
    }
}

QString Files::temporaryFor(const QString &path)
{
    const QFileInfo target(path);
    const QString start =
        temporaryStart + u"%1-"_s.arg(QRandomGenerator::global()->generate64(), randomDigits, 16, QChar('0'));
    // The target's name is a help to the eye, and gives way in its middle where the whole would be longer than a file
    // system allows. Its ending stays, because that is what others go by: a loader takes any file that ends in ".jar"
    // for a mod, whole or not.
    QString name = target.fileName();
    while (name.size() > 1 && QFile::encodeName(start + name).size() > 255) {
        qsizetype middle = name.size() / 2;
        if (name[middle].isLowSurrogate())
            --middle;
        name.remove(middle, name[middle].isHighSurrogate() ? 2 : 1);
    }
    return target.path() + '/' + start + name;
}

bool Files::isTemporary(QStringView name)
{
    const auto isHex = [](QChar c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    const qsizetype dash = temporaryStart.size() + randomDigits;
    return name.size() > dash + 1 && name.startsWith(temporaryStart) && name[dash] == '-'
        && std::ranges::all_of(name.sliced(temporaryStart.size(), randomDigits), isHex);
}

void Files::write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size())
        throw FileError("save", path, lastError());
}

void Files::rename(const QString &from, const QString &to)
{
    std::error_code code;
    fs::rename(native(from), native(to), code);
    if (code)
        throw FileError("move", from, code);
}

void Files::makeFolder(const QString &path)
{
    std::error_code code;
    fs::create_directories(native(path), code);
    if (code)
        throw FileError("create", path, code);
}

void Files::remove(const QString &path)
{
    std::error_code code;
    fs::remove_all(native(path), code);
    if (code)
        throw FileError("remove", path, code);
}

QList<Files::FolderId> Files::folderIds(const QString &path)
{
    QList<FolderId> ids;
    for (QString folder = QFileInfo(path).absoluteFilePath();; folder = QFileInfo(folder).path()) {
        struct stat status{};
        if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
            return {};
        ids << FolderId{.device = quint64(status.st_dev), .inode = quint64(status.st_ino)};
        if (QFileInfo(folder).isRoot())
            return ids;
    }
}

bool Files::exists(const QString &path)
{
    std::error_code code;
    return fs::exists(fs::symlink_status(native(path), code));
}

QString Files::firstFreeName(const QString &stem, const std::function<bool(const QString &)> &isTaken,
                             const QString &ending)
{
    QString name = stem + ending;
    for (int copy = 2; isTaken(name); ++copy)
        name = stem + '-' + QString::number(copy) + ending;
    return name;
}

bool Files::isPlainName(QStringView name)
{
    return !name.isEmpty() && name != u"." && name != u".."
        && std::ranges::none_of(name, [](QChar c) { return c == '/' || c == '\\' || c.isNull(); });
}

QString Files::join(const QString &folder, const QString &relativePath)
{
    if (!std::ranges::all_of(QStringView(relativePath).split('/'), isPlainName))
        refuse(relativePath);
    return folder + '/' + relativePath;
}

QString Files::joinName(const QString &folder, const QString &name)
{
    if (!isPlainName(name))
        refuse(name);
    return folder + '/' + name;
}

bool Files::linkStaysInside(const QString &target, qsizetype depth)
{
    QStringList parts = target.split('/', Qt::SkipEmptyParts);
    parts.removeAll(".");
    for (; depth > 0 && parts.value(0) == ".."; --depth)
        parts.removeFirst();
    return !target.isEmpty() && !target.startsWith('/') && !parts.contains("..");
}
