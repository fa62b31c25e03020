#pragma once

#include "core/Error.h"

#include <functional>
#include <limits>
#include <optional>
#include <system_error>

/// Whole files and safe paths. Whatever fails throws `Error` with a text for the user.
namespace Files {

/// Nothing when there is no such file; a file that is there and can't be read is a failure. So is one larger than
/// `largest` bytes, which is told from its size and never read, since reading it could take all the memory there is.
std::optional<QByteArray> read(const QString &path, qint64 largest = std::numeric_limits<qint64>::max());

/// "it is larger than 16 MiB", for a limit of whole mebibytes.
QString largerThan(qint64 largest);

/// Who may read a file that `replace` creates: whoever the umask lets, or its owner alone, as for a secret.
enum class NewFile { Shared, Private };

/// Writes a temporary file beside `path` and renames it, so that a reader, or a crash, finds the old file or the new
/// one and never a part. The folder must exist. Like an editor, it replaces the file that a link leads to, keeps the
/// file's permissions and, where the process may set it, its owner, and refuses a file that its owner made read-only.
/// A link that leads round in a loop, or to anything but a file, such as a device or a pipe, is refused too.
void replace(const QString &path, const QByteArray &bytes, NewFile newFile = NewFile::Shared);

/// A fresh name beside `path` for what is to take its place: ".oryn-", 16 random hexadecimal digits, "-" and the
/// file's name, shortened in its middle where it is long, so that it keeps its ending. Nobody else would name a file
/// so, which lets the next start tell what a kill left behind.
QString temporaryFor(const QString &path);

/// Whether `name` is one that `temporaryFor` makes.
bool isTemporary(QStringView name);

/// Writes in place and doesn't wait for the disk: for a file that nobody reads under this name.
void write(const QString &path, const QByteArray &bytes);

/// Renames in one step within a volume, replacing a file at `to`.
void rename(const QString &from, const QString &to);

/// Creates the folder and its missing parents.
void makeFolder(const QString &path);

/// Removes a file, a link or a whole folder. That it isn't there is no failure.
void remove(const QString &path);

/// Whether anything is at `path`, a link that leads nowhere included.
bool exists(const QString &path);

/// Tells a folder from one put in its place under the same name, as long as the first exists.
struct FolderId {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FolderId &) const = default;
};
/// Of the folder that `path` leads to and of each folder above it; empty when there is none at `path`. A folder that
/// was removed gives its number to the next one made, but not while it is open: a folder that someone holds open
/// tells those below it from those put in their place.
QList<FolderId> folderIds(const QString &path);

/// The first of `stem` + `ending`, `stem` + "-2" + `ending`, "-3" and so on, that `isTaken` says is free: the name for
/// a second copy made within the same second.
QString firstFreeName(const QString &stem, const std::function<bool(const QString &)> &isTaken,
                      const QString &ending = {});

/// Whether outside text is one file name: not empty, "." or "..", and without a slash, a backslash or NUL.
bool isPlainName(QStringView name);

/// Joins outside text, a relative path of plain names, to a folder. Refuses anything else, so the result lies inside.
QString join(const QString &folder, const QString &relativePath);

/// Like `join`, for text that must be a single name.
QString joinName(const QString &folder, const QString &name);

/// Whether a link that lies `depth` real folders below some folder leads to a place inside that folder. A ".." after a
/// name is refused, since that name may be a link too.
bool linkStaysInside(const QString &target, qsizetype depth);

} // namespace Files

/// A failed file operation, with the system's reason for callers that tell one from another.
class FileError : public Error {
public:
    /// `action` completes "Couldn't …", as in "save". `reason` stands in for the system's text of `code`.
    FileError(const QString &action, const QString &path, std::error_code code, const QString &reason = {});

    QString path;
    std::error_code code;
};
