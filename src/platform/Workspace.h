#pragma once

#include "platform/Pid.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <optional>

namespace platform {

struct RunningApplication {
    Pid pid = 0;
    QString bundleId;
    /// An ordinary application with windows, as opposed to a helper in the background.
    bool regular = true;

    bool operator==(const RunningApplication &) const = default;
};

/// The user's applications, by bundle identifier. On Linux those are the bundles in ~/Applications and the Steam games
/// that Oryn knows. Any thread may call, unless a function says otherwise.
class Workspace : public QObject {
    Q_OBJECT

public:
    /// Where the application is installed.
    virtual std::optional<QString> application(const QString &bundleId) const = 0;
    /// Null when the application is missing or has no icon. Main thread only.
    virtual QImage icon(const QString &bundleId) const = 0;
    /// What the application takes for the user's "Application Support" folder; under Proton that is in its prefix.
    virtual QString applicationSupport(const QString &bundleId) const = 0;

    /// In the system's order (on Linux oldest first), without those that have ended.
    virtual QList<RunningApplication> running(const QString &bundleId) const = 0;
    virtual std::optional<RunningApplication> runningApplication(Pid pid) const = 0;
    /// Asks it to quit and doesn't wait. Like `forceTerminate`, does nothing to a process that is no application.
    virtual void terminate(Pid pid) = 0;
    virtual void forceTerminate(Pid pid) = 0;

    /// Starts the application at `path`, or brings it to the front, and hands it `link` if there is one.
    /// Blocks until the system has answered, so it belongs on a worker thread. Throws `std::runtime_error`.
    virtual void open(const QString &path, const std::optional<QString> &link) = 0;

signals:
    /// An application started, quit or came to the front. Emitted on the main thread; on Linux up to a second late.
    void applicationsChanged();
    /// The system asks Oryn to open this link. macOS only: on Linux a link comes as the argument of another start.
    void linkReceived(const QString &link);
};

} // namespace platform
