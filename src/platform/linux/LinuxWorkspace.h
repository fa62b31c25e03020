/*
 * Declares the Linux workspace, which joins three helpers: the process table tells what runs, the
 * watcher notices changes, and `Windows` brings an application to the front. The private functions
 * build on each other, from `bundles` over `identify` and `scan` to `runningPids`, which feeds the
 * watcher.
 */
#pragma once

#include "platform/System.h"
#include "platform/Windows.h"
#include "platform/Workspace.h"
#include "platform/linux/ApplicationWatcher.h"
#include "platform/linux/ProcessTable.h"

namespace platform {

/// The applications are the bundles in ~/Applications and the known Steam games.
class LinuxWorkspace : public Workspace {
public:
    LinuxWorkspace(const System &system, Windows &windows);

    std::optional<QString> application(const QString &bundleId) const override;
    QImage icon(const QString &bundleId) const override;
    QString applicationSupport(const QString &bundleId) const override;
    QList<RunningApplication> running(const QString &bundleId) const override;
    std::optional<RunningApplication> runningApplication(Pid pid) const override;
    void terminate(Pid pid) override;
    void forceTerminate(Pid pid) override;
    void open(const QString &path, const std::optional<QString> &link) override;

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    struct Installed {
        QString bundleId;
        QString path;
        /// These two are canonical, as /proc gives paths; the folder ends in a slash.
        QString folder;
        // Empty when the bundle has no executable or the file doesn't exist.
        QString executable;
    };

    QList<Installed> bundles() const;
    // With `steam` false, only `bundles` are considered.
    std::optional<RunningApplication> identify(Pid pid, const QList<Installed> &bundles, bool steam) const;
    QList<RunningApplication> scan(const QList<Installed> &bundles, bool steam) const;
    QSet<Pid> runningPids() const;
    void announceChange();

    const QString m_home;
    Windows &m_windows;
    ProcessTable m_processes;
    // Must stay the last member: its thread uses the ones above, and being destroyed first stops
    // and joins it while they still exist. Mutable because `running` is const but notes what it
    // saw.
    mutable ApplicationWatcher m_watcher;
};

} // namespace platform
