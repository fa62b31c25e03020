#pragma once

#include "core/GameLibrary.h"
#include "minecraft/auth/MinecraftAccountProvider.h"
#include "minecraft/install/MinecraftInstaller.h"
#include "minecraft/meta/MinecraftInstanceStore.h"
#include "minecraft/meta/MinecraftProcesses.h"

/// The Minecraft account that Play uses: `preferred`, else the active one, else the main, else the first.
std::optional<Account> playingAccount(const AccountStore &accounts, const std::optional<QUuid> &preferred = {});

/// Starts instances, one at a time, and follows the games until they end.
class MinecraftLauncher : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        MinecraftInstaller &installer;
        MinecraftInstanceStore &store;
        MinecraftProcesses &processes;
        AccountStore &accounts;
        MinecraftAccountProvider &provider;
        MinecraftAuth &auth;
        GameLibrary &library;
        Clock &clock;
    };

    struct Running {
        platform::Pid pid = 0;
        QUuid instanceId;
        QUuid accountId;
        QString player;
        QDateTime startedAt;

        bool operator==(const Running &) const = default;
    };

    explicit MinecraftLauncher(const Dependencies &dependencies);

    MinecraftInstaller &installer() const { return m_uses.installer; }

    /// Mojang's version list as last known, also from an earlier run.
    const std::optional<MCVersionManifest> &manifest() const;
    /// A failure becomes `errorMessage` only while no list is known.
    Task<> loadManifest(CancelToken cancel);

    /// The instance whose launch is under way, the step that it is in, and that step's progress from 0 to 1.
    const std::optional<QUuid> &launching() const { return m_launching; }
    const std::optional<QString> &status() const { return m_status; }
    std::optional<double> progress() const { return m_progress; }

    /// In the order they started.
    const QList<Running> &running() const { return m_running; }
    bool isRunning(const QUuid &instanceId) const;

    /// The last failure, until a page clears it.
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    void setErrorMessage(std::optional<QString> message);

    /// Whether Play may start the instance now: no launch is under way, and no game of the instance that this run
    /// started still runs.
    bool canLaunch(const QUuid &instanceId) const { return !m_launching && !isRunning(instanceId); }
    /// Returns at once. Does nothing while another launch is under way, and nothing but say so while a game of the
    /// instance runs, since a second game would share its folder and its player.
    void launch(const QUuid &instanceId, const std::optional<QUuid> &accountId = {});
    /// Asks every game of the instance to quit.
    void stop(const QUuid &instanceId);

signals:
    void manifestChanged();
    void launchingChanged();
    void statusChanged();
    void progressChanged();
    void runningChanged();
    void errorMessageChanged();

private:
    Task<> runAndReport(QUuid instanceId, std::optional<QUuid> accountId, CancelToken cancel);
    Task<> run(QUuid instanceId, std::optional<QUuid> accountId, CancelToken cancel);
    Task<MCPrepared> install(MCInstance instance, CancelToken cancel);
    platform::Pid start(const MCInstance &instance, const MCPrepared &prepared, const MCSession &session);
    void started(const Running &game);
    void exited(platform::Pid pid, int code);
    void report(std::optional<QString> status, std::optional<double> progress = {});

    Dependencies m_uses;
    /// Read from the cache when first asked for, which keeps it out of the program's start.
    mutable std::optional<MCVersionManifest> m_manifest;
    mutable bool m_hasReadCache = false;
    std::optional<QUuid> m_launching;
    std::optional<QString> m_status;
    std::optional<double> m_progress;
    QList<Running> m_running;
    std::optional<QString> m_errorMessage;
    CancelSource m_lifetime;
};
