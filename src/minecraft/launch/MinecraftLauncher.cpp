/*
 * Takes an instance from a click to a running game and back. `launch` detaches `runAndReport`,
 * which calls `run`: that signs in, installs, spawns the process and records it in m_running. When
 * the process ends, `exited` takes it out again and books the time played. The state is published
 * through signals, and errors of a launch end up as one message for the user.
 */
#include "minecraft/launch/MinecraftLauncher.h"

#include "core/Files.h"
#include "core/Log.h"
#include "core/Observable.h"
#include "minecraft/launch/LaunchContext.h"
#include "minecraft/meta/Minecraft.h"
#include "platform/GameSpawn.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

/// A game that fails sooner than this never really started.
constexpr Duration quickExit = 60s;

/// A cause such as a connection that failed doesn't say which step it stopped.
Error failedTo(const QString &step, const MCInstance &instance, const std::exception &cause)
{
    return Error(u"Couldn't %1 for %2: %3"_s.arg(step, instance.name, errorText(cause)));
}

} // namespace

// Tries the preferred account, then the active one, then the first of the list. A preferred id
// whose account is gone falls through to the next choice.
std::optional<Account> playingAccount(const AccountStore &accounts, const std::optional<QUuid> &preferred)
{
    if (auto account = preferred ? accounts.account(*preferred) : std::nullopt)
        return account;
    if (auto account = accounts.activeAccount(Minecraft::gameId))
        return account;
    // The main is the first of these.
    const QList<Account> all = accounts.accounts(Minecraft::gameId);
    return all.isEmpty() ? std::nullopt : std::optional(all.first());
}

MinecraftLauncher::MinecraftLauncher(const Dependencies &dependencies)
    : m_uses(dependencies)
{
}

const std::optional<MCVersionManifest> &MinecraftLauncher::manifest() const
{
    // The flag is set by the first call that finds no list, so the stored copy is read at most
    // once, even when there is none. Once a list is there, neither the flag nor the disk is
    // touched.
    if (!m_manifest && !std::exchange(m_hasReadCache, true))
        m_manifest = installer().cachedManifest();
    return m_manifest;
}

Task<> MinecraftLauncher::loadManifest(CancelToken cancel)
{
    try {
        m_manifest = co_await installer().manifest(cancel | m_lifetime.token());
        emit manifestChanged();
    } catch (const std::exception &error) {
        Log::minecraft.error("Version list: " + errorText(error));
        // A failed refresh is shown only if there is no list at all; with an older or stored one
        // it is just logged.
        if (!manifest())
            setErrorMessage("Couldn't load Minecraft versions: " + errorText(error));
    }
}

bool MinecraftLauncher::isRunning(const QUuid &instanceId) const
{
    return std::ranges::count(m_running, instanceId, &Running::instanceId) > 0;
}

void MinecraftLauncher::setErrorMessage(std::optional<QString> message)
{
    publish(this, m_errorMessage, std::move(message), &MinecraftLauncher::errorMessageChanged);
}

void MinecraftLauncher::launch(const QUuid &instanceId, const std::optional<QUuid> &accountId)
{
    // One launch at a time, for whichever instance: m_launching stays set from the start of
    // `runAndReport` to its end, through sign-in and installation.
    if (m_launching)
        return;
    // Also a game that an earlier run of Oryn started, which only its folder tells.
    if (m_uses.processes.runs(instanceId)) {
        if (const auto instance = m_uses.store.instance(instanceId))
            setErrorMessage(u"%1 is already running. Quit that game first."_s.arg(instance->name));
        return;
    }
    detach(runAndReport(instanceId, accountId, m_lifetime.token()));
}

void MinecraftLauncher::stop(const QUuid &instanceId)
{
    // Goes by m_running, so it reaches just the games that `started` recorded. The entry stays
    // until `exited` is called for its pid.
    for (const Running &game : std::as_const(m_running)) {
        if (game.instanceId == instanceId)
            m_uses.processes.terminate(game.pid);
    }
}

Task<> MinecraftLauncher::runAndReport(QUuid instanceId, std::optional<QUuid> accountId, CancelToken cancel)
{
    publish(this, m_launching, instanceId, &MinecraftLauncher::launchingChanged);
    try {
        co_await run(instanceId, accountId, cancel);
    } catch (const std::exception &error) {
        Log::minecraft.error("Launch failed: " + errorText(error));
        setErrorMessage(errorText(error));
    }
    // Reached after success and after a caught failure alike, so no old status stays on show and
    // the next launch isn't turned away.
    report(std::nullopt);
    publish(this, m_launching, std::nullopt, &MinecraftLauncher::launchingChanged);
}

Task<> MinecraftLauncher::run(QUuid instanceId, std::optional<QUuid> accountId, CancelToken cancel)
{
    const auto instance = m_uses.store.instance(instanceId);
    // An instance that is gone ends the launch without a message, here and at the checks below.
    if (!instance)
        co_return;
    const auto account = playingAccount(m_uses.accounts, accountId);
    if (!account)
        throw Error("Add a Minecraft account first (Accounts tab).");

    report(u"Signing in as %1…"_s.arg(account->title()));
    std::optional<MCSession> session;
    // Wrapped on its own so that the message names the account; a bare network error wouldn't tell
    // that it was the sign-in that failed.
    try {
        session = co_await m_uses.provider.freshSession(m_uses.accounts, account->id, cancel);
    } catch (const std::exception &error) {
        throw Error(u"Couldn't sign in as %1: %2"_s.arg(account->title(), errorText(error)));
    }

    // Going on for a deleted instance would bring its folder back, and nothing would lead to the worlds saved there.
    if (!m_uses.store.instance(instanceId))
        co_return;
    Files::makeFolder(installer().paths().gameFolder(instanceId));
    const MCPrepared prepared = co_await install(*instance, cancel);
    // Checked again because the installation may take long and the instance can be deleted
    // meanwhile. No co_await follows, so nothing else gets its turn between this check, the start
    // and the record of it.
    if (!m_uses.store.instance(instanceId))
        co_return;

    report("Starting Minecraft…");
    const platform::Pid pid = start(*instance, prepared, *session);
    started({
        .pid = pid,
        .instanceId = instanceId,
        .accountId = account->id,
        .player = session->name,
        .startedAt = m_uses.clock.now(),
    });
}

// Installs the loader, if there is one, and then prepares the version to launch. The instance is
// taken by value, so it lives as long as the coroutine does and `game` may refer into it.
Task<MCPrepared> MinecraftLauncher::install(MCInstance instance, CancelToken cancel)
{
    const InstallProgress progress = std::bind_front(&MinecraftLauncher::report, this);
    const QString gameDir = installer().paths().gameFolder(instance.id);
    const QString &game = instance.versionId;

    // Stays the plain version, such as "1.20.1", unless a loader's installation yields an id of
    // its own.
    QString id = game;
    if (const auto &loader = instance.loader) {
        report(u"Installing %1…"_s.arg(instance.loaderName()));
        try {
            if (loader->kind == MCLoader::Kind::Fabric) {
                id = co_await installer().installFabric(game, loader->version, cancel);
            } else {
                // With Forge `prepare` runs twice: here for the plain game, whose Java then runs
                // the installer, and below for the id that the installer yields.
                const MCPrepared vanilla = co_await installer().prepare(game, gameDir, progress, cancel);
                id = co_await installer().installForge(game, loader->version, vanilla.javaPath, progress, cancel);
            }
        } catch (const std::exception &error) {
            throw failedTo("install " + instance.loaderName(), instance, error);
        }
    }
    try {
        co_return co_await installer().prepare(id, gameDir, progress, cancel);
    } catch (const std::exception &error) {
        // Names the game's version and not the loader's id, which the user never chose.
        throw failedTo("install Minecraft " + game, instance, error);
    }
}

platform::Pid MinecraftLauncher::start(const MCInstance &instance, const MCPrepared &prepared, const MCSession &session)
{
    const MinecraftPaths &paths = installer().paths();
    const MCLaunchContext context = launchContext(instance, prepared, session, m_uses.auth.clientID(), paths);

    const QString log = paths.launchLog(instance.id);
    Files::makeFolder(QFileInfo(log).path());
    // The old log goes first, so that a message that points to this file doesn't lead to the
    // output of an earlier game.
    QFile::remove(log);

    Log::minecraft.notice(u"Launching %1 (%2) as %3"_s.arg(instance.versionId, prepared.arch, session.name));
    const platform::GameSpawn::Command command{
        .executable = prepared.javaPath,
        .arguments = MCCommand::arguments(prepared.version, context, installer().host(), prepared.arch),
        .directory = context.gameDir,
        .output = log,
    };
    // The executable is the Java from `prepare`, and `exited` is handed over as the callback for
    // the end of the process.
    return platform::GameSpawn::run(command, this, std::bind_front(&MinecraftLauncher::exited, this));
}

void MinecraftLauncher::started(const Running &game)
{
    // Entered before runningChanged is emitted, so that a listener that asks finds the process
    // already known.
    m_uses.processes.insert(game.pid, game.instanceId);
    m_running << game;
    emit runningChanged();
    m_uses.store.edit(game.instanceId, [&](MCInstance &instance) { instance.lastPlayedAt = game.startedAt; });
    m_uses.accounts.markUsed(game.accountId);
    m_uses.library.refresh();
}

void MinecraftLauncher::exited(platform::Pid pid, int code)
{
    // Has to be asked before the pid is removed in the next step, as the answer is looked up by
    // it.
    const bool wasStopped = m_uses.processes.wasAskedToQuit(pid);
    m_uses.processes.remove(pid);

    // For a pid that isn't in m_running, just the process record and the library are brought up to
    // date.
    if (const auto found = std::ranges::find(m_running, pid, &Running::pid); found != m_running.end()) {
        // A copy, because erasing makes the iterator invalid and the game is still needed below.
        const Running game = *found;
        m_running.erase(found);
        emit runningChanged();

        // The computer's clock may have been set back meanwhile.
        const Duration played = std::max(Duration(game.startedAt.msecsTo(m_uses.clock.now())), 0ms);
        // Dividing by 1.0s gives seconds with their fraction: 90500 ms count as 90.5.
        m_uses.store.edit(game.instanceId, [&](MCInstance &instance) { instance.playSeconds += played / 1.0s; });
        // Code 1 after 5 seconds brings the message. The same code after two minutes doesn't, nor
        // does code 0 or a game that was asked to quit.
        if (code != 0 && played < quickExit && !wasStopped) {
            setErrorMessage(u"Minecraft quit right away (code %1). See %2."_s.arg(
                QString::number(code), installer().paths().launchLog(game.instanceId)));
        }
    }
    m_uses.library.refresh();
}

// Sets text and progress together, so a step without a known progress also clears the figure of
// the step before. `install` passes this on as its progress callback.
void MinecraftLauncher::report(std::optional<QString> status, std::optional<double> progress)
{
    publish(this, m_status, std::move(status), &MinecraftLauncher::statusChanged);
    publish(this, m_progress, progress, &MinecraftLauncher::progressChanged);
}
