#pragma once

#include "roblox/client/ModManager.h"
#include "roblox/launch/RobloxLauncher.h"

/// "Apply now" and "Remove mods". It outlives the page, so that a change runs to its end and a failure is still told.
class ModChanges : public QObject {
    Q_OBJECT

public:
    enum class Change { Apply, Remove };

    ModChanges(const ModManager &mods, RobloxLauncher &launcher);

    /// Does nothing while another change runs.
    void start(Change change);
    std::optional<Change> running() const { return m_running; }

signals:
    void started();
    void finished();

private:
    Task<> run(Change change, CancelToken cancel);
    Task<> apply(std::optional<QString> earlierError, CancelToken cancel);

    const ModManager &m_mods;
    RobloxLauncher &m_launcher;
    std::optional<Change> m_running;
    CancelSource m_lifetime;
};
