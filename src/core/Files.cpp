#include "core/Files.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <filesystem>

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
    QSaveFile file(path);
    errno = 0;
    // Unbuffered, because commit() overlooks a write that fails only when the buffer is flushed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() || !file.commit())
        throw FileError("save", path, lastError());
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
