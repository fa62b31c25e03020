/*
 * Tells what lies at a path, who owns it and whether others may write to it, and names the users
 * concerned. `entryAt` builds its answer from one lstat, so a link is described itself rather than
 * followed.
 */
#include "platform/Ownership.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform {

std::optional<Entry> entryAt(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status{};
    if (::lstat(name.constData(), &status) != 0) {
        // Only ENOENT counts as absent. Other failures, such as a folder that may not be searched,
        // throw instead of passing for a missing path.
        if (errno == ENOENT)
            return std::nullopt;
        throw std::system_error(errno, std::generic_category(), "Couldn't look at " + name.toStdString());
    }
    Entry entry{.kind = S_ISDIR(status.st_mode) ? Entry::Kind::Folder
                      : S_ISLNK(status.st_mode) ? Entry::Kind::Link
                                                : Entry::Kind::Other,
                .owner = status.st_uid,
                .othersMayWrite = (status.st_mode & (S_IWGRP | S_IWOTH)) != 0,
                .sticky = (status.st_mode & S_ISVTX) != 0};
    if (entry.kind == Entry::Kind::Link) {
        // readlink cuts silently and adds no terminator. A 10-byte link gets room for 11, so a
        // result that fills the buffer may be incomplete and is refused.
        std::vector<char> target(size_t(status.st_size > 0 ? status.st_size : PATH_MAX) + 1);
        const ssize_t length = ::readlink(name.constData(), target.data(), target.size());
        if (length < 0 || size_t(length) >= target.size())
            throw std::system_error(length < 0 ? errno : ENAMETOOLONG, std::generic_category(),
                                    "Couldn't read the link " + name.toStdString());
        entry.target = QFile::decodeName(QByteArray(target.data(), length));
    }
    // A link's own mode means nothing: who may replace it is told by its folder.
    if (entry.kind == Entry::Kind::Link)
        entry.othersMayWrite = false;
    return entry;
}

bool runsAsRoot()
{
    return ::geteuid() == 0;
}

QString userName(unsigned user)
{
    std::vector<char> buffer(16384);
    passwd account{};
    passwd *found = nullptr;
    // An unknown user is no error: the call returns 0 and leaves `found` null, and user 501
    // becomes "user 501".
    if (::getpwuid_r(uid_t(user), &account, buffer.data(), buffer.size(), &found) == 0 && found
        && found->pw_name[0] != '\0')
        return QString::fromLocal8Bit(found->pw_name);
    return "user " + QString::number(user);
}

} // namespace platform
