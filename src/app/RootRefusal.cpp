#include "app/RootRefusal.h"

#include "core/AppPaths.h"
#include "core/RootGround.h"
#include "nomanssky/NMSPaths.h"
#include "platform/Platform.h"
#include "roblox/web/Roblox.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <cstdio>

namespace {

/// Every place that Oryn reads or writes lies in one of the user's folders, but for the apps that it changes and the
/// saves that it restores, which may be installed anywhere. Oryn's own folder and file are looked at too, as one of
/// them might have been handed to a user.
QList<RootPlace> placesOf(const platform::Platform &platform)
{
    const platform::System::Folders &folders = platform.system.folders;
    QList<RootPlace> places;
    const auto add = [&](const QString &path, bool madeAlone = false) {
        if (!path.isEmpty())
            places << RootPlace{.path = QDir::cleanPath(QDir::current().absoluteFilePath(path)),
                                .madeAlone = madeAlone};
    };
    for (const QString &folder : folders.all())
        add(folder, folder == folders.runtime);
    add(AppPaths::folderIn(folders.applicationSupport));
    add(platform::settingsFile(folders));
    add(platform.workspace->application(Roblox::bundleId).value_or(QString()));
    add(NMSPaths(*platform.workspace, {}).saveRoot());
    return places;
}

bool hasDisplay(const platform::System &system)
{
    return system.kind == platform::System::Kind::MacOS || qEnvironmentVariableIsSet("DISPLAY")
        || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

/// Qt, the fonts, the graphics driver and the session bus would otherwise keep their caches and settings in the very
/// folders that are not root's, or talk to the user's programs. Under the null device nothing can be made.
void keepOutOfTheUsersFolders()
{
    if (!qEnvironmentVariableIsSet("XAUTHORITY"))
        qputenv("XAUTHORITY", QFile::encodeName(QDir::homePath() + "/.Xauthority"));
    for (const char *folder :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "TMPDIR"})
        qputenv(folder, "/dev/null");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
}

constexpr char window[] = R"(
import QtQuick
import QtQuick.Window

Window {
    id: window
    required property string message
    title: "Oryn"
    visible: true
    width: 480
    height: text.implicitHeight + 96
    Text {
        id: text
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        text: window.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
    Rectangle {
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        width: 80
        height: 32
        radius: 6
        border.width: 1
        border.color: "#888888"
        Text { anchors.centerIn: parent; text: "OK" }
        MouseArea { anchors.fill: parent; onClicked: window.close() }
    }
    Shortcut { sequences: ["Return", "Escape"]; onActivated: window.close() }
}
)";

void show(const QString &message, int argc, char **argv)
{
    keepOutOfTheUsersFolders();
    // Qt says on standard error that it can't make its folders there, which is the point, and the reason is said.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{"message", message}});
    engine.loadData(window);
    if (!engine.rootObjects().isEmpty())
        QGuiApplication::exec();
}

} // namespace

std::optional<int> refuseRootOnOthersGround(int argc, char **argv)
{
    if (!platform::runsAsRoot())
        return std::nullopt;
    const platform::Platform platform = platform::makeNative();
    std::optional<QString> why;
    try {
        why = whyNotRootsGround(placesOf(platform), platform::entryAt, platform::userName);
    } catch (const std::exception &error) {
        why = QString("Oryn doesn't run as root where it can't look: %1.").arg(QString::fromLocal8Bit(error.what()));
    }
    if (!why)
        return std::nullopt;
    std::fprintf(stderr, "oryn: %s\n", qUtf8Printable(*why));
    if (hasDisplay(platform.system))
        show(*why, argc, argv);
    return 1;
}
