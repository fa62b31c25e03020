/*
 * Finds, starts and stops the user's applications, which come from two sources: .app bundles in
 * the home's Applications folder and the known Steam games. The list of bundles isn't cached, so
 * the next query finds one that was added meanwhile. `identify` matches a process to an
 * application, both for direct questions and, through `scan`, for the watcher's regular look. What
 * the watcher or `open` notices is announced by a queued call, so the signal is emitted on the
 * thread this object belongs to.
 */
#include "platform/linux/LinuxWorkspace.h"

#include "platform/Bundle.h"
#include "platform/GameSpawn.h"
#include "platform/linux/Steam.h"

#include <QDir>
#include <QGuiApplication>
#include <QMetaMethod>
#include <algorithm>

namespace platform {

LinuxWorkspace::LinuxWorkspace(const System &system, Windows &windows)
    : m_home(system.folders.home)
    , m_windows(windows)
    , m_watcher([this] { return runningPids(); }, [this] { announceChange(); })
{
    // Coming back to Oryn is the moment to notice a game that was installed meanwhile.
    if (const auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this, &Workspace::applicationsChanged);
}

std::optional<QString> LinuxWorkspace::application(const QString &bundleId) const
{
    // Bundles come before Steam games, and among bundles with the same identifier the first by
    // name wins.
    for (const Installed &bundle : bundles()) {
        if (bundle.bundleId == bundleId)
            return bundle.path;
    }
    const SteamGame *game = SteamGame::find(bundleId);
    return game ? game->installFolder(m_home) : std::nullopt;
}

QImage LinuxWorkspace::icon(const QString &bundleId) const
{
    const auto path = application(bundleId);
    if (!path)
        return {};
    const SteamGame *game = SteamGame::find(bundleId);
    const auto file = game ? game->icon(m_home) : Bundle::info(*path).icon;
    return file ? QImage(*file) : QImage();
}

QString LinuxWorkspace::applicationSupport(const QString &bundleId) const
{
    const SteamGame *game = SteamGame::find(bundleId);
    return game ? game->roamingFolder(m_home) : m_home + "/Library/Application Support";
}

QList<RunningApplication> LinuxWorkspace::running(const QString &bundleId) const
{
    QList<Installed> wanted = bundles();
    wanted.removeIf([&](const Installed &bundle) { return bundle.bundleId != bundleId; });
    QList<RunningApplication> found = scan(wanted, SteamGame::find(bundleId) != nullptr);
    // A scan that includes Steam reports each known game it meets, not just the one asked for.
    found.removeIf([&](const RunningApplication &application) { return application.bundleId != bundleId; });

    // Ids wrap around, so they don't tell the order.
    QMap<std::pair<std::optional<QDateTime>, Pid>, RunningApplication> byAge;
    // The pid in the key keeps two processes with equal start times from replacing each other.
    // Process 40000 started at 10:00 comes before process 312 started at 10:05, and one whose
    // start time is unknown comes first of all.
    for (const RunningApplication &application : std::as_const(found)) {
        byAge.insert({m_processes.startTime(application.pid), application.pid}, application);
        // The caller now knows of this process, so its end must be announced even if the watcher
        // never saw it.
        m_watcher.noteSeen(application.pid);
    }
    return byAge.values();
}

std::optional<RunningApplication> LinuxWorkspace::runningApplication(Pid pid) const
{
    return identify(pid, bundles(), true);
}

void LinuxWorkspace::terminate(Pid pid)
{
    // Identified afresh, because the pid may have passed to another program since the caller got
    // it.
    if (runningApplication(pid))
        m_processes.terminate(pid);
}

void LinuxWorkspace::forceTerminate(Pid pid)
{
    if (runningApplication(pid))
        m_processes.kill(pid);
}

void LinuxWorkspace::open(const QString &path, const std::optional<QString> &link)
{
    const Bundle::Info info = Bundle::info(path);
    if (!info.executable)
        throw GameSpawn::Failure(ENOENT);
    // A link can only be handed over on a command line, so it always starts a process.
    if (!link && info.identifier) {
        // Helpers are skipped, since they have no window to bring forward. If only helpers run, a
        // new process is started.
        for (const RunningApplication &application : running(*info.identifier)) {
            if (application.regular)
                return m_windows.activate(application.pid);
        }
    }
    GameSpawn::run({.executable = *info.executable, .arguments = link ? QStringList{*link} : QStringList()});
    // Announced at once, so that listeners needn't wait for the watcher's next look.
    announceChange();
}

void LinuxWorkspace::connectNotify(const QMetaMethod &signal)
{
    // The polling thread starts with the first listener; until then nobody would hear of its
    // findings. Later connections change nothing.
    if (signal == QMetaMethod::fromSignal(&Workspace::applicationsChanged))
        m_watcher.start();
}

QList<LinuxWorkspace::Installed> LinuxWorkspace::bundles() const
{
    QList<Installed> found;
    for (const QFileInfo &entry :
         QDir(m_home + "/Applications").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // A folder without the .app suffix gets an empty `Info`, so the missing identifier rules
        // it out below.
        const Bundle::Info info = entry.suffix() == "app" ? Bundle::info(entry.filePath()) : Bundle::Info();
        const QString folder = entry.canonicalFilePath();
        if (!info.identifier || folder.isEmpty())
            continue;
        // If Applications/Game.app links to /opt/Game.app, `path` keeps the link while `folder` is
        // "/opt/Game.app/", which is what the process's executable starts with. The slash keeps
        // "/opt/Game.app2/run" from matching.
        found << Installed{
            .bundleId = *info.identifier,
            .path = entry.filePath(),
            .folder = folder + '/',
            .executable = info.executable ? QFileInfo(*info.executable).canonicalFilePath() : QString(),
        };
    }
    return found;
}

std::optional<RunningApplication> LinuxWorkspace::identify(Pid pid, const QList<Installed> &bundles, bool steam) const
{
    // An empty path ends the search here, so it can't equal the empty `executable` of a bundle
    // that has none.
    const QString executable = m_processes.executable(pid);
    if (executable.isEmpty())
        return std::nullopt;
    for (const Installed &bundle : bundles) {
        if (executable.startsWith(bundle.folder))
            return RunningApplication{
                .pid = pid, .bundleId = bundle.bundleId, .regular = executable == bundle.executable};
    }
    if (!steam)
        return std::nullopt;

    // Under Proton the executable is Wine's, and only the command line names the game.
    const QString program = m_processes.programName(pid);
    // Both sides of the home check end in a slash, so /home/a2 doesn't pass for /home/a, while
    // /home/a/.var/app does. A process whose HOME can't be found counts as ours.
    for (const SteamGame &game : steamGames) {
        // A game that was started for another home folder has other saves. Flatpak's home lies inside ours.
        if (game.isProgram(program)
            && (m_processes.environmentValue(pid, "HOME").value_or(m_home) + '/').startsWith(m_home + '/'))
            return RunningApplication{.pid = pid, .bundleId = game.bundleId};
    }
    return std::nullopt;
}

QList<RunningApplication> LinuxWorkspace::scan(const QList<Installed> &bundles, bool steam) const
{
    // An identifier that is neither a bundle's nor a Steam game's can't match, which spares a pass
    // over the process table.
    if (bundles.isEmpty() && !steam)
        return {};
    QList<RunningApplication> found;
    for (const Pid pid : m_processes.all()) {
        if (const auto application = identify(pid, bundles, steam))
            found << *application;
    }
    return found;
}

QSet<Pid> LinuxWorkspace::runningPids() const
{
    QSet<Pid> pids;
    for (const RunningApplication &application : scan(bundles(), true))
        pids << application.pid;
    return pids;
}

void LinuxWorkspace::announceChange()
{
    QMetaObject::invokeMethod(this, &Workspace::applicationsChanged, Qt::QueuedConnection);
}

} // namespace platform
