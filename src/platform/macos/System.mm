#include "platform/System.h"

#include "platform/Native.h"
#include "platform/Wording.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QWindow>
#include <crt_externs.h>
#include <dlfcn.h>
#include <os/log.h>
#include <stdio.h>
#include <time.h>
#include <unistd.h>

#import <AppKit/AppKit.h>

namespace platform {

void native::describe(System &system)
{
    static const bool rosetta = QFileInfo::exists("/Library/Apple/usr/libexec/oah/libRosettaRuntime");
    @autoreleasepool {
        system.kind = System::Kind::MacOS;
        system.description = "macOS " + QString::fromNSString(NSProcessInfo.processInfo.operatingSystemVersionString);
        system.rosettaInstalled = rosetta;
        system.pluginFolder = QString::fromNSString(NSBundle.mainBundle.builtInPlugInsPath);
        system.discordSocketFolders << QString::fromNSString(NSTemporaryDirectory());
        system.folders.runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        system.titleBarInset = 28;
    }
}

int native::isolateChild(posix_spawn_file_actions_t &, posix_spawnattr_t &attributes)
{
    // Not public, and so looked up by name. Without it the game's permission requests would be put down to Oryn.
    using Disclaim = int (*)(posix_spawnattr_t *, int);
    static const auto disclaim =
        reinterpret_cast<Disclaim>(dlsym(RTLD_DEFAULT, "responsibility_spawnattrs_setdisclaim"));
    if (disclaim)
        disclaim(&attributes, 1);

    short flags = 0;
    posix_spawnattr_getflags(&attributes, &flags);
    return posix_spawnattr_setflags(&attributes, short(flags | POSIX_SPAWN_CLOEXEC_DEFAULT));
}

char **native::environment()
{
    return *_NSGetEnviron();
}

int native::exchange(const char *first, const char *second)
{
    return renamex_np(first, second, RENAME_SWAP);
}

const Wording &wording()
{
    static const Wording table = Wording::forMacOS();
    return table;
}

QString settingsFile(const System::Folders &folders)
{
    return folders.home + "/Library/Preferences/com.tov.launcher.plist";
}

std::unique_ptr<QSettings> openSettings(const SettingsSetAside &)
{
    // Qt turns these two around into the domain com.tov.launcher.
    auto settings = std::make_unique<QSettings>("tov.com", "launcher");
    settings->setFallbacksEnabled(false);
    return settings;
}

std::chrono::nanoseconds continuousTime()
{
    return std::chrono::nanoseconds(clock_gettime_nsec_np(CLOCK_MONOTONIC_RAW));
}

void writeSystemLog(LogLevel level, const char *category, const QString &message)
{
    const os_log_type_t type = level == LogLevel::Error ? OS_LOG_TYPE_ERROR
                             : level == LogLevel::Info  ? OS_LOG_TYPE_INFO
                                                        : OS_LOG_TYPE_DEFAULT;
    const QByteArray text = message.toUtf8();
    os_log_t log = os_log_create(applicationId, category);
    os_log_with_type(log, type, "%{public}s", text.constData());
}

bool peerIsThisUser(qintptr socket)
{
    uid_t user = 0;
    gid_t group = 0;
    return getpeereid(int(socket), &user, &group) == 0 && user == geteuid();
}

void hideTitleBar(QWindow &window)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    // From this version on Qt would undo the two settings below unless its own flags agree.
    window.setFlags(window.flags() | Qt::ExpandedClientAreaHint | Qt::NoTitleBarBackgroundHint);
#endif
    NSView *view = (__bridge NSView *)reinterpret_cast<void *>(window.winId());
    view.window.styleMask |= NSWindowStyleMaskFullSizeContentView;
    view.window.titlebarAppearsTransparent = YES;
    view.window.titleVisibility = NSWindowTitleHidden;
}

} // namespace platform
