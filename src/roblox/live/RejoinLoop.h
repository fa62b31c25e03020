#pragma once

#include "roblox/launch/RobloxLauncher.h"
#include "roblox/live/RobloxAntiAFK.h"
#include "roblox/live/RobloxRejoiner.h"

/// Carries out what the rejoiner decides: closes the old window, launches the account again, and checks later that it
/// got back in. The logs are tracked in any case; it acts only while both auto-rejoin and anti-AFK are on.
class RejoinLoop {
public:
    struct Dependencies {
        RobloxRejoiner &rejoiner;
        const RobloxAntiAFK &antiAFK;
        RobloxLauncher &launcher;
        RobloxProcesses &processes;
        AccountStore &accounts;
        const RobloxSwarmStore &swarms;
        RobloxLookups &lookups;
        Clock &clock;
    };

    explicit RejoinLoop(const Dependencies &dependencies);

    /// A second call does nothing.
    void start();
    /// The pass that `start` makes every five seconds.
    Task<> tick(CancelToken cancel);

private:
    /// A rejoin whose outcome is still to be checked.
    struct Retry {
        QUuid account;
        /// None until the launcher has started it.
        std::optional<ClientPid> client;
        qint64 placeId = 0;
        bool privateLink = false;
        /// When the rejoin was queued; once there is a client, when that was started.
        QDateTime at;
    };

    Task<> closeHijacked(QSet<QString> mains, CancelToken cancel);
    Task<> rejoin(TrackedLogs::WorkItem item, CancelToken cancel);
    QList<Retry> takeDueChecks();
    Task<> verify(Retry check, CancelToken cancel);

    Dependencies m_uses;
    QList<Retry> m_checks;
    bool m_started = false;
    bool m_scannedOnce = false;
    CancelSource m_lifetime;
};
