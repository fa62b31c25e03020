#pragma once

#include "platform/System.h"

#include <QDateTime>
#include <QString>
#include <deque>
#include <functional>
#include <optional>

/// One category of the log; usable from any thread. No message may hold a cookie, a token or a URL's query.
class Logger {
public:
    explicit constexpr Logger(const char *category)
        : m_category(category)
    {
    }

    /// A retry, or a step that may fail without harm.
    void info(const QString &message) const;
    /// A notable event: a launch, an install, a rejoin.
    void notice(const QString &message) const;
    /// A failure that loses data or stops what the user asked for.
    void error(const QString &message) const;

private:
    const char *m_category;
};

namespace Log {
inline constexpr Logger launch{"com.tov.launcher.launch"};
inline constexpr Logger auth{"com.tov.launcher.auth"};
inline constexpr Logger keychain{"com.tov.launcher.keychain"};
inline constexpr Logger guardian{"com.tov.launcher.login-guard"};
inline constexpr Logger swarm{"com.tov.launcher.swarm"};
inline constexpr Logger net{"com.tov.launcher.net"};
inline constexpr Logger data{"com.tov.launcher.data"};
inline constexpr Logger update{"com.tov.launcher.update"};
inline constexpr Logger minecraft{"com.tov.launcher.minecraft"};
} // namespace Log

struct LogEntry {
    using Level = platform::LogLevel;

    QDateTime time;
    Level level;
    QString category;
    QString message;
};

/// While it lives, keeps this process's own log entries for the diagnostics export and hands each to `sink`.
/// Qt's other messages go where they went before. Only one store can exist at a time.
class LogStore {
public:
    using Sink = std::function<void(const LogEntry &)>;

    explicit LogStore(Sink sink = {});
    ~LogStore();
    Q_DISABLE_COPY_MOVE(LogStore)

    QList<LogEntry> entries() const;
    /// The diagnostics text. `system` is the operating system's name and version.
    QString exportText(const QString &system, const std::optional<QString> &robloxVersion) const;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    Sink m_sink;
    std::deque<LogEntry> m_entries;
};
