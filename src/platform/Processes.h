#pragma once

#include "platform/Pid.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <optional>

namespace platform {

/// The process table. Any thread may call, and a process that is gone is never an error.
class Processes {
public:
    virtual ~Processes() = default;

    /// A process keeps one value for life, so an id and its start time together name it even after ids are reused.
    /// Nothing once it has ended.
    virtual std::optional<QDateTime> startTime(Pid pid) const = 0;
    bool isAlive(Pid pid) const { return startTime(pid).has_value(); }
    /// The files that it holds open, as canonical paths.
    virtual QStringList openFiles(Pid pid) const = 0;
    /// The working folder of each process of the user who runs Oryn, as a canonical path. Cheap enough for the main
    /// thread: it asks the system about each process once and reads no file.
    virtual QHash<Pid, QString> workingFolders() const = 0;
    /// The user's processes that work in `folder` or anywhere inside it, which may be reached through links. None for a
    /// folder that doesn't exist.
    QList<Pid> workingIn(const QString &folder) const;

    /// Sends SIGTERM.
    virtual void terminate(Pid pid);
    /// Sends SIGKILL.
    virtual void kill(Pid pid);
    /// Lets it yield processor and disk to everything else, or undoes that.
    virtual void setBackground(Pid pid, bool background) = 0;
};

} // namespace platform
