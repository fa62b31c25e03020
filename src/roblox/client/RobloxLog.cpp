#include "roblox/client/RobloxLog.h"

#include "roblox/client/MarkerSearch.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace RobloxLog {

namespace {

/// Small enough to stay in the processor's cache between being read and being searched.
constexpr qsizetype blockSize = 64 * 1024;
/// A longer line keeps only its beginning, so that no file can make memory grow.
constexpr qsizetype longestLine = 1024 * 1024;

void continueLine(QByteArray &line, QByteArrayView more)
{
    line += more.first(std::clamp<qsizetype>(longestLine - line.size(), 0, more.size()));
}

/// Reads to the end of the file and returns the number of bytes. `unfinished` carries a line from block to block.
qint64 scan(const QString &path, qint64 offset, QByteArray &unfinished,
            const std::function<void(const QString &)> &visit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !file.seek(offset))
        return 0;

    QByteArray buffer(blockSize, Qt::Uninitialized);
    qint64 bytesRead = 0;
    for (qint64 size = 0; (size = file.read(buffer.data(), blockSize)) > 0; bytesRead += size) {
        QByteArrayView block(buffer.constData(), size);
        if (const qsizetype first = block.indexOf('\n'); first >= 0) {
            const qsizetype last = block.lastIndexOf('\n');
            continueLine(unfinished, block.first(first));
            std::ranges::for_each(relevantLines(unfinished) + relevantLines(block.sliced(first, last - first)), visit);
            unfinished.truncate(0);
            block = block.sliced(last + 1);
        }
        continueLine(unfinished, block);
    }
    return bytesRead;
}

} // namespace

bool isPlayerLog(const QString &fileName)
{
    return fileName.contains("_Player_") && !fileName.contains("CrashHandler") && fileName.endsWith(".log");
}

QList<File> playerLogs(const QString &folder, const std::optional<QDateTime> &writtenAfter)
{
    // This runs every second over thousands of old logs, where QDir costs several times the system calls.
    const std::unique_ptr<DIR, int (*)(DIR *)> listing(opendir(QFile::encodeName(folder).constData()), closedir);
    if (!listing)
        return {};
    const qint64 earliestSecond = writtenAfter ? writtenAfter->toSecsSinceEpoch() : std::numeric_limits<qint64>::min();

    QList<File> logs;
    while (const dirent *entry = readdir(listing.get())) {
        struct stat status{};
        if (fstatat(dirfd(listing.get()), entry->d_name, &status, 0) != 0 || !S_ISREG(status.st_mode)
            || status.st_mtime < earliestSecond)
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        const QString path = folder + '/' + name;
        const QDateTime modified = QFileInfo(path).lastModified().toUTC();
        if (isPlayerLog(name) && modified > writtenAfter)
            logs << File{.path = path, .modified = modified, .size = status.st_size};
    }
    std::ranges::stable_sort(logs, std::greater(), &File::modified);
    return logs;
}

std::optional<Chunk> readNew(const QString &path, qint64 offset, const QByteArray &remainder)
{
    Chunk chunk{.remainder = remainder};
    chunk.bytesRead = scan(path, offset, chunk.remainder, [&](const QString &line) { chunk.lines << line; });
    return chunk.bytesRead > 0 ? std::optional(chunk) : std::nullopt;
}

void forEachLine(const QString &path, const std::function<void(const QString &)> &visit)
{
    QByteArray unfinished;
    scan(path, 0, unfinished, visit);
}

QStringList relevantLines(QByteArrayView bytes)
{
    static const MarkerSearch search(markers());
    QStringList lines;
    for (qsizetype hit = 0; (hit = search.indexIn(bytes, hit)) >= 0;) {
        const qsizetype start = bytes.first(hit).lastIndexOf('\n') + 1;
        hit = std::find(bytes.begin() + hit, bytes.end(), '\n') - bytes.begin();
        lines << QString::fromUtf8(bytes.sliced(start, hit - start));
    }
    return lines;
}

std::optional<QString> lastUser(const QString &path)
{
    std::optional<QString> userId;
    forEachLine(path, [&](const QString &line) {
        for (const Event &event : events(line)) {
            if (const auto *loaded = std::get_if<Loaded>(&event))
                userId = loaded->userId;
        }
    });
    return userId;
}

} // namespace RobloxLog
