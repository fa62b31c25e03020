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

constexpr qsizetype randomDigits = 16;
constexpr QLatin1StringView temporaryStart(".oryn-");

} // namespace

FileError::FileError(const QString &action, const QString &path, std::error_code code)
    : Error(u"Couldn't %1 %2 (%3)."_s.arg(action, QFileInfo(path).fileName(), QString::fromStdString(code.message())))
    , path(path)
    , code(code)
{
}

std::optional<QByteArray> Files::read(const QString &path)
{
    QFile file(path);
    errno = 0;
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        if (file.error() == QFile::NoError)
            return bytes;
    } else if (errno == ENOENT || errno == ENOTDIR) {
        return std::nullopt;
    }
    throw FileError("read", path, lastError());
}

void Files::replace(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(linkedFile(path));
    const QByteArray temporary = QFile::encodeName(temporaryFor(QFile::decodeName(target)));
    errno = 0;
    struct stat existing{};
    const bool exists = ::stat(target.constData(), &existing) == 0;
    if (exists && ::access(target.constData(), W_OK) != 0)
        throw FileError("save", path, lastError());
    // Nobody else may read the new file before it has the old one's permissions.
    const int file = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
    if (file < 0)
        throw FileError("save", path, lastError());

    bool done =
        (!exists || ::fchmod(file, existing.st_mode & 07777) == 0) && writeAll(file, bytes) && ::fsync(file) == 0;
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
