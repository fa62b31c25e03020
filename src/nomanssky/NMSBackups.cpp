#include "nomanssky/NMSBackups.h"

#include "core/Async.h"
#include "core/Files.h"
#include "core/Stored.h"
#include "nomanssky/NMSFiles.h"

#include <QDir>
#include <QScopeGuard>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype keptBackups = 40;
constexpr auto originFile = "/origin.txt"_L1;

/// A backup's time and its number within that second: "2025-03-04T12-35-36Z-10 …" is (…36Z, 10), a plain stamp 1.
std::pair<QStringView, qulonglong> orderOf(QStringView name)
{
    QStringView stamp = name.left(name.indexOf(' '));
    qulonglong number = 1;
    if (const qsizetype dash = stamp.lastIndexOf('-'); dash >= 0) {
        bool isNumber = false;
        const qulonglong found = stamp.sliced(dash + 1).toULongLong(&isNumber);
        if (isNumber && stamp[dash + 1].isDigit()) {
            stamp.truncate(dash);
            number = found;
        }
    }
    return {stamp, number};
}

/// Whether two saves hold the same: the same files, the save and its companion where there is one, with the same bytes.
bool holdTheSame(const NMSSlot &one, const NMSSlot &other)
{
    const QStringList ours = one.files();
    const QStringList theirs = other.files();
    if (ours.size() != theirs.size())
        return false;
    for (qsizetype at = 0; at < ours.size(); ++at) {
        if (QFileInfo(ours[at]).fileName() != QFileInfo(theirs[at]).fileName()
            || Files::read(ours[at]) != Files::read(theirs[at]))
            return false;
    }
    return true;
}

} // namespace

NMSGameRunning::NMSGameRunning()
    : Error("Quit No Man's Sky first: the game overwrites saves while running.")
{
}

QString NMSBackups::Entry::name() const
{
    return QFileInfo(dir).fileName();
}

std::optional<QString> NMSBackups::Entry::saveName() const
{
    const auto saves = NMSSlot::list(dir);
    return saves.isEmpty() ? std::nullopt : std::optional(saves.first().name());
}

NMSBackups::NMSBackups(const NMSPaths &paths, platform::Desktop &desktop, Clock &clock)
    : m_paths(paths)
    , m_desktop(desktop)
    , m_clock(clock)
    , m_root(paths.support() + "/Backups")
{
    m_worker.setMaxThreadCount(1);
}

QList<NMSBackups::Entry> NMSBackups::list() const
{
    QList<Entry> entries;
    for (const QString &dir : NMSFiles::matching(m_root, "*"))
        entries.prepend({dir});
    // By name, but "-10" comes after "-9" within a second.
    std::ranges::stable_sort(entries, std::greater(), [](const Entry &entry) {
        return orderOf(QStringView(entry.dir).sliced(entry.dir.lastIndexOf('/') + 1));
    });
    return entries;
}

Task<NMSBackups::Entry> NMSBackups::backup(NMSSlot slot, QString reason, CancelToken cancel)
{
    const auto work = [this, slot, reason, time = m_clock.now()] {
        // A second press, of a double click among others, would push an older backup out for a copy of this one.
        if (auto newest = newestOf(slot); newest && holdTheSame(slot, NMSSlot{newest->dir + '/' + slot.name()}))
            return *newest;
        Entry entry = write(slot, reason, time);
        prune(keptBackups, {entry});
        return entry;
    };
    return inBackground(work, cancel | m_lifetime.token(), &m_worker);
}

Task<> NMSBackups::restore(Entry entry, CancelToken cancel)
{
    const auto work = [this, entry, time = m_clock.now()] { putBack(entry, time); };
    return inBackground(work, cancel | m_lifetime.token(), &m_worker);
}

NMSBackups::Entry NMSBackups::write(const NMSSlot &slot, const QString &reason, const QDateTime &time) const
{
    const QString name = u"%1 %2 %3"_s.arg(freeStamp(time), slot.name(), reason);
    Entry entry{m_root + '/' + name};
    if (Files::exists(entry.dir))
        throw FileError("create", entry.dir, std::make_error_code(std::errc::file_exists));

    // Put together under a hidden name, so that half a backup never counts as one, not even after a crash.
    const QString partial = m_root + "/.oryn-partial";
    const auto tidy = qScopeGuard([&] { QDir(partial).removeRecursively(); });
    Files::makeFolder(m_root);
    Files::remove(partial);
    Files::makeFolder(partial);
    NMSFiles::copyTogether(slot.files(), partial);
    Files::replace(partial + originFile, slot.folder().toUtf8());
    Files::rename(partial, entry.dir);
    return entry;
}

std::optional<NMSBackups::Entry> NMSBackups::newestOf(const NMSSlot &slot) const
{
    for (const Entry &entry : list()) {
        if (entry.saveName() != slot.name())
            continue;
        try {
            if (Files::read(entry.dir + originFile) == slot.folder().toUtf8())
                return entry;
        } catch (const FileError &) {
            // A backup that doesn't say where it came from is no backup of this save.
        }
    }
    return std::nullopt;
}

/// A second backup within the same second, such as a restore's own, takes the next number after the stamp, which
/// `list` reads back to keep them in the order they were made.
QString NMSBackups::freeStamp(const QDateTime &time) const
{
    const auto isTaken = [this](const QString &stamp) { return !NMSFiles::matching(m_root, stamp + " *").isEmpty(); };
    return Files::firstFreeName(Stored::isoText(time).replace(':', '-'), isTaken);
}

void NMSBackups::putBack(const Entry &entry, const QDateTime &time) const
{
    if (m_paths.isRunning())
        throw NMSGameRunning();
    const auto saveName = entry.saveName();
    if (!saveName)
        throw Error("Nothing was restored: this backup holds no save.");
    const QString origin = QString::fromUtf8(Files::read(entry.dir + originFile).value_or(QByteArray()));
    if (!origin.startsWith('/'))
        throw Error("Nothing was restored: this backup doesn't say which folder it came from.");

    QList<Entry> spared{entry};
    const NMSSlot live{origin + '/' + *saveName};
    // As after a double click: a backup of what is there now would push an older one out.
    if (holdTheSame(live, NMSSlot{entry.dir + '/' + *saveName}))
        return;
    const bool overwrites = Files::exists(live.file);
    if (overwrites)
        spared << write(live, "before-restore", time);
    NMSFiles::copyTogether(NMSSlot{entry.dir + '/' + *saveName}.files(), origin);
    // Only now, so that a restore which fails costs no backup.
    if (overwrites)
        prune(keptBackups, spared);
}

void NMSBackups::prune(qsizetype keep, const QList<Entry> &spared) const
{
    for (const Entry &entry : list().mid(keep)) {
        if (!spared.contains(entry))
            m_desktop.moveToTrash(entry.dir);
    }
}
