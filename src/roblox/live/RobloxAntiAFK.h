#pragma once

#include "core/Settings.h"
#include "roblox/client/RobloxProcesses.h"
#include "roblox/live/AntiAFKLog.h"
#include "roblox/live/IdleState.h"
#include "roblox/live/Nudger.h"

#include <array>

/// Keeps Roblox windows from the 20-minute idle kick: raises each overdue one, presses a key in it and gives the
/// front back. `AntiAFKSchedule` says when.
class RobloxAntiAFK : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        /// Holds anti-afk.log.
        QString folder;
        Settings &settings;
        Clock &clock;
        platform::Workspace &workspace;
        platform::Windows &windows;
        platform::Input &input;
        RobloxProcesses &processes;
    };

    enum class Nudge { Camera, Jump };
    static constexpr std::array allNudges{Nudge::Camera, Nudge::Jump};
    /// Both what the picker shows and what the settings hold.
    static QString label(Nudge nudge);

    explicit RobloxAntiAFK(Dependencies dependencies);

    /// A second call does nothing.
    void start();
    /// The pass that `start` makes every 20 seconds.
    Task<> tick(CancelToken cancel);

    bool enabled() const { return m_enabled; }
    /// Switching on asks for the permission to control other applications.
    void setEnabled(bool enabled);
    /// The minutes that a window may go without input.
    int interval() const { return m_interval; }
    void setInterval(int minutes);
    Nudge nudge() const { return m_nudge; }
    void setNudge(Nudge nudge);

    bool trusted() const { return m_trusted; }
    void requestTrust(bool prompt);
    /// The Roblox windows that the last pass found; none while switched off.
    int watching() const { return m_watching; }
    const std::optional<QDateTime> &lastNudgeAt() const { return m_lastNudgeAt; }

signals:
    /// Any of the settings, `trusted`, `watching` or `lastNudgeAt`.
    void changed();

private:
    Task<QList<platform::Pid>> robloxWindows(CancelToken cancel);
    Task<std::optional<IdleState>> idleState(platform::Pid pid, CancelToken cancel);
    void learn(platform::Pid pid, const IdleState &state);
    Task<> nudgeAll(QList<platform::Pid> due, CancelToken cancel);
    Task<bool> sendKeys(platform::Pid pid, CancelToken cancel);

    Dependencies m_uses;
    Nudger m_nudger;
    AntiAFKLog m_log;
    bool m_enabled;
    int m_interval;
    Nudge m_nudge;
    bool m_trusted;
    int m_watching = 0;
    std::optional<QDateTime> m_lastNudgeAt;

    /// The moment from which each window has had no input.
    QHash<platform::Pid, QDateTime> m_last;
    QHash<platform::Pid, NudgeCheck> m_checks;
    QHash<platform::Pid, QString> m_logFiles;
    bool m_started = false;
    bool m_busy = false;
    /// The windows of a client that hangs keep the system waiting for a second.
    QThreadPool m_requests;
    CancelSource m_lifetime;
};
