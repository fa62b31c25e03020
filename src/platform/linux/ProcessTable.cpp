#include "platform/linux/ProcessTable.h"

#include <QFileInfo>
#include <array>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <linux/ioprio.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace {

// These run for every process once a second, which is why they go around QFile and QDir.

QByteArray pathOf(Pid pid, const char *entry)
{
    return "/proc/" + QByteArray::number(pid) + '/' + entry;
}

QByteArray contents(const QByteArray &path)
{
    const int file = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return {};
    QByteArray bytes;
    std::array<char, 4096> buffer;
    for (ssize_t size = 0; (size = read(file, buffer.data(), buffer.size())) > 0;)
        bytes.append(buffer.data(), size);
    close(file);
    return bytes;
}

QString linkTarget(const QByteArray &path)
{
    std::array<char, PATH_MAX> buffer;
    const ssize_t size = readlink(path.constData(), buffer.data(), buffer.size());
    return size > 0 ? QString::fromUtf8(buffer.data(), size) : QString();
}

QList<int> numberedEntries(const QByteArray &folder)
{
    DIR *listing = opendir(folder.constData());
    if (!listing)
        return {};
    QList<int> numbers;
    while (const dirent *entry = readdir(listing)) {
        bool isNumber = false;
        if (const int number = QByteArrayView(entry->d_name, qstrlen(entry->d_name)).toInt(&isNumber); isNumber)
            numbers << number;
    }
    closedir(listing);
    return numbers;
}

/// Read once: the kernel's figure moves whenever the clock is set, and a process's start time must not.
qint64 bootTime()
{
    static const qint64 seconds = [] {
        const QByteArray statistics = contents("/proc/stat");
        const QByteArray label = "\nbtime ";
        return statistics.mid(statistics.indexOf(label) + label.size()).split('\n').constFirst().toLongLong();
    }();
    return seconds;
}

} // namespace

std::optional<QDateTime> ProcessTable::startTime(Pid pid) const
{
    // Fields are counted from the end of the name, which may itself hold blanks and brackets.
    constexpr int state = 0;
    constexpr int startTicks = 19;
    const QByteArray status = contents(pathOf(pid, "stat"));
    const QByteArrayList fields = status.mid(status.lastIndexOf(')') + 2).split(' ');
    if (fields.size() <= startTicks || fields[state] == "Z" || fields[state] == "X")
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(bootTime() * 1000
                                          + fields[startTicks].toLongLong() * 1000 / sysconf(_SC_CLK_TCK))
        .toUTC();
}

QStringList ProcessTable::openFiles(Pid pid) const
{
    const QByteArray folder = pathOf(pid, "fd/");
    QStringList files;
    for (const int descriptor : numberedEntries(folder)) {
        if (const QString target = linkTarget(folder + QByteArray::number(descriptor)); target.startsWith('/'))
            files << target;
    }
    return files;
}

QHash<Pid, QString> ProcessTable::workingFolders() const
{
    // Root may look at everyone's processes, but only the user's own can be games that Oryn started. A process that
    // ends meanwhile has no folder left to read and is passed over.
    const uid_t user = geteuid();
    QHash<Pid, QString> folders;
    for (const Pid pid : all()) {
        struct stat process{};
        if (stat(pathOf(pid, "").constData(), &process) != 0 || process.st_uid != user)
            continue;
        if (const QString folder = linkTarget(pathOf(pid, "cwd")); folder.startsWith('/'))
            folders.insert(pid, folder);
    }
    return folders;
}

void ProcessTable::setBackground(Pid pid, bool background)
{
    // Only a privileged user could take back a nice value or SCHED_IDLE; anyone can take back these two.
    const sched_param parameters{};
    const int diskClass = background ? IOPRIO_CLASS_IDLE : IOPRIO_CLASS_NONE;
    for (const int thread : numberedEntries(pathOf(pid, "task"))) {
        sched_setscheduler(thread, background ? SCHED_BATCH : SCHED_OTHER, &parameters);
        syscall(SYS_ioprio_set, IOPRIO_WHO_PROCESS, thread, IOPRIO_PRIO_VALUE(diskClass, 0));
    }
}

QList<Pid> ProcessTable::all() const
{
    return numberedEntries("/proc");
}

QString ProcessTable::executable(Pid pid) const
{
    const QString path = linkTarget(pathOf(pid, "exe"));
    const QLatin1StringView deleted(" (deleted)");
    if (!path.endsWith(deleted))
        return path;
    // An update moves the old file aside before deleting it, so only the command line still says where it was.
    const QFileInfo started(programName(pid));
    return started.isAbsolute() && started.exists() ? started.canonicalFilePath() : path.chopped(deleted.size());
}

QString ProcessTable::programName(Pid pid) const
{
    return QString::fromUtf8(contents(pathOf(pid, "cmdline")).constData());
}

std::optional<QString> ProcessTable::environmentValue(Pid pid, const QByteArray &name) const
{
    for (const QByteArray &entry : contents(pathOf(pid, "environ")).split('\0')) {
        if (entry.startsWith(name + '='))
            return QString::fromUtf8(entry.mid(name.size() + 1));
    }
    return std::nullopt;
}

} // namespace platform
