/*
 * Unpacks a zip with libarchive, reading entries one after another from a single reader. Each
 * wanted entry goes to unpack, which checks its path, makes its parent folders, clears the place
 * and writes a file or a link there. An entry's data has to be read before the next header is.
 * Every failure throws through fail, which ends the whole run.
 */
#include "core/Archive.h"

#include "core/Files.h"

#include "core/Error.h"

#include <QDir>
#include <QFile>
#include <archive.h>
#include <archive_entry.h>
#include <array>
#include <filesystem>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void fail(const QString &name, const QString &reason)
{
    throw Error(u"Couldn't unpack %1: %2"_s.arg(name, reason));
}

QString text(const char *utf8, const char *fallback)
{
    return QString::fromUtf8(utf8 ? utf8 : fallback);
}

QStringList segments(const QString &path)
{
    // "a//./b" becomes a and b. A ".." is kept, so that unpack can refuse it.
    QStringList parts = path.split('/', Qt::SkipEmptyParts);
    parts.removeAll(".");
    return parts;
}

/// Never through a link, so that nothing can be written anywhere but where its name says.
void makeFolders(QString path, const QStringList &names, const QString &entry)
{
    for (const QString &name : names) {
        path += '/' + name;
        // Each level is checked before anything is made below it, since mkpath would follow a link
        // that an earlier entry had put there. The target folder itself isn't checked.
        if (QFileInfo(path).isSymLink())
            fail(entry, "it lies behind a link.");
        if (!QDir().mkpath(path))
            fail(entry, "its folder can't be made.");
    }
}

void writeFile(archive *reader, const QString &path, bool executable, const QString &entry)
{
    QFile file(path);
    // NewOnly fails where something is still at the path, instead of writing over it or through a
    // link.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        fail(entry, file.errorString());
    std::array<char, 65536> buffer;
    while (const la_ssize_t size = archive_read_data(reader, buffer.data(), buffer.size())) {
        // Zero marks the entry's end, and a negative size an error.
        if (size < 0)
            fail(entry, text(archive_error_string(reader), "it is damaged."));
        if (file.write(buffer.data(), size) != size)
            fail(entry, file.errorString());
    }
    const auto run = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // Writes are buffered, so a full disk may show only at the flush.
    if (!file.flush() || (executable && !file.setPermissions(file.permissions() | run)))
        fail(entry, file.errorString());
}

void unpack(archive *reader, archive_entry *entry, const QString &name, const QString &folder)
{
    const QStringList parts = segments(name);
    // The split drops a leading slash, so that is looked for in the name as it was spelt.
    if (name.startsWith('/') || parts.contains(".."))
        fail(name, "it lies outside the folder.");
    if (archive_entry_filetype(entry) == AE_IFDIR)
        return makeFolders(folder, parts, name);
    if (parts.isEmpty())
        fail(name, "it has no name.");

    const QStringList parents = parts.first(parts.size() - 1);
    makeFolders(folder, parents, name);
    const QString path = folder + '/' + parts.join('/');
    // Removes a link itself, not its target. The result needs no check: if something stays, making
    // the new file or link fails.
    QFile::remove(path);
    // One execute bit is enough for all three: 0744 & 0111 leaves 0100, and owner, group and
    // others may then run the file.
    if (archive_entry_filetype(entry) != AE_IFLNK)
        return writeFile(reader, path, archive_entry_perm(entry) & 0111, name);

    const QString target = text(archive_entry_symlink_utf8(entry), archive_entry_symlink(entry));
    // The second argument is the number of folders above the link, 2 for a/b/link.
    if (!Files::linkStaysInside(target, parents.size()))
        fail(name, "it links outside the folder.");
    std::error_code error;
    std::filesystem::create_symlink(target.toStdString(), path.toStdString(), error);
    if (error)
        fail(name, QString::fromStdString(error.message()));
}

} // namespace

void Archive::extract(const QString &archive, const QString &folder, const Filter &wanted)
{
    const std::unique_ptr<struct archive, decltype(&archive_read_free)> reader(archive_read_new(), &archive_read_free);
    const auto damaged = [&] {
        fail(QFileInfo(archive).fileName(), text(archive_error_string(reader.get()), "it is damaged."));
    };

    // Modes and links are recorded only in the directory at the archive's end, which a cut-off download lacks.
    archive_read_support_format_zip_seekable(reader.get());
    if (archive_read_open_filename(reader.get(), QFile::encodeName(archive).constData(), 65536) != ARCHIVE_OK)
        damaged();
    if (!QDir().mkpath(folder))
        fail(QFileInfo(archive).fileName(), "its folder can't be made.");

    archive_entry *entry = nullptr;
    // A warning still yields a usable entry. Codes below it, failed and fatal, end the run.
    for (int result = 0; (result = archive_read_next_header(reader.get(), &entry)) != ARCHIVE_EOF;) {
        if (result < ARCHIVE_WARN)
            damaged();
        const QString name = text(archive_entry_pathname_utf8(entry), archive_entry_pathname(entry));
        // An empty filter takes every entry. The data of one passed over is skipped by the next
        // header read.
        if (!wanted || wanted(name))
            unpack(reader.get(), entry, name, folder);
    }
}
