#pragma once

#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QSettings;
class QWindow;

namespace platform {

/// Names the bundle, the desktop entry and the log's subsystem.
constexpr char applicationId[] = "com.tov.launcher";

/// Facts about this computer and this build. A plain value, so a test can describe another computer.
struct System {
    enum class Kind { Linux, MacOS };

    static System current();

    Kind kind = Kind::Linux;
    /// The system's name and version, such as "macOS Version 14.5 (Build 23F79)".
    QString description;
    /// "arm64" or "x86_64".
    QString architecture;
    /// Whether an arm64 Mac can run x86_64 programs.
    bool rosettaInstalled = false;
    /// Without it OpenGL is only emulated, as in most virtual machines.
    bool hasGraphicsCard = true;
    /// In bytes.
    qint64 physicalMemory = 0;

    /// The folders of the user who runs Oryn, as the environment names them. Whatever of that user's Oryn reads or
    /// writes lies in one of them, and Qt, the graphics driver and the font cache find them the same way.
    struct Folders {
        QString home;
        /// The parent of Oryn's data folder, and on Linux of the desktop entries.
        QString applicationSupport;
        /// The parent of the settings, and on Linux of the list of default handlers.
        QString configuration;
        /// Qt's, the graphics driver's and the fonts' caches.
        QString cache;
        /// Where the first Oryn on a data folder listens for later starts. Empty where the session has none.
        QString runtime;
        /// For downloads and unpacking, and where the Discord client may listen.
        QString temporary;

        /// Each of them. The value is taken apart whole here, so a folder added above fails the build until it is
        /// listed, and with it checked by a start as root.
        QStringList all() const;
    };
    Folders folders;
    /// Where the web sign-in plugin lies.
    QString pluginFolder;
    /// In the order in which they are searched.
    QStringList discordSocketFolders;

    /// The Apple team that signs Roblox. Fixed when Oryn is built.
    QString robloxTeamId;
    /// How far the window's own buttons reach into its content from the top, once the title bar is hidden.
    int titleBarInset = 0;
};

/// Told of a settings file that couldn't be read: why, and the name in its folder under which it is now kept, or
/// nothing when it couldn't be moved.
using SettingsSetAside =
    std::function<void(const QString &path, const QString &reason, const std::optional<QString> &keptAs)>;

/// The user defaults on macOS; Oryn/Oryn.conf in the configuration folder on Linux. There a file that is damaged, or
/// far larger than any that Oryn writes, is moved aside before anything can be written over it, and told to
/// `setAside`: the settings start with their defaults.
std::unique_ptr<QSettings> openSettings(const SettingsSetAside &setAside = {});

/// Where `openSettings` keeps them, for settings in `configuration`, the configuration folder.
QString settingsFile(const System::Folders &folders);

/// Time since an arbitrary start. It never jumps, and it keeps counting while the computer sleeps.
std::chrono::nanoseconds continuousTime();

enum class LogLevel { Info, Notice, Error };
/// The unified log on macOS, standard error on Linux. Any thread may call.
void writeSystemLog(LogLevel level, const char *category, const QString &message);

/// Whether the other end of this connected Unix-domain socket belongs to the user who runs Oryn.
bool peerIsThisUser(qintptr socket);

/// Lets the content extend under a transparent title bar. On Linux the window manager keeps its own.
void hideTitleBar(QWindow &window);

} // namespace platform
