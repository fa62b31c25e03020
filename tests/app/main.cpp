// oryn_write_once WRITER DATA_FOLDER KILL [NAME]: runs one of Oryn's writers in a process of its own, which the system
// kills at one of the writer's renames: KILL 1 is just before the first, 2 just after it, 3 just before the second and
// so on. When nothing kills it, it prints how many renames the writer made, and then its failure, if there is one.
//
// The writers, over the files that the test has put in place: "assets", the old-style assets copied into the game
// folder of the only instance; "guard", the login guard putting back the cookie file and the local storage that a
// client has changed; "update", the Roblox app replaced by the published one, unpacked on the volume of TMPDIR; "apply"
// and "restore", the Roblox app's mods; "mod", a downloaded mod named NAME put into the only instance's mods folder.

#include "core/Files.h"
#include "minecraft/install/Assets.h"
#include "minecraft/mods/ModFolder.h"
#include "platform/Platform.h"
#include "roblox/client/ModOverlay.h"
#include "roblox/client/RobloxLoginGuard.h"
#include "roblox/client/RobloxUpdater.h"
#include "standins/robloxclient/RobloxReleases.h"
#include "support/Await.h"
#include "support/CoreRig.h"
#include "support/Scratch.h"

#include <QCoreApplication>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<bool> counting = false;
std::atomic<int> renames = 0;
int killAt = 0;

[[noreturn]] void die()
{
    ::kill(::getpid(), SIGKILL);
    for (;;)
        ::pause();
}

int counted(int fromFolder, const char *from, int toFolder, const char *to, unsigned flags)
{
    if (counting && 2 * ++renames - 1 == killAt)
        die();
    const auto result = int(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
    if (counting && 2 * renames == killAt)
        die();
    return result;
}

struct Trusting : platform::CodeSignature {
    bool isSignedBy(const QString &, const platform::Publisher &) const override { return true; }
};

void writeOnce(const QString &writer, const QString &data, const QString &name)
{
    platform::Platform native = platform::makeNative();
    SystemClock clock;
    const RobloxPaths roblox(*native.workspace, native.system.folders.home, data);
    RobloxProcesses processes(roblox.logsDir(), *native.workspace, *native.processes, clock);
    const MinecraftPaths minecraft(data);
    const QUuid instance(QDir(minecraft.root() + "/instances").entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0));

    if (writer == "assets") {
        const auto index = MCAssetIndex::fromJson(StrictJson::parse(contentOf(data + "/index.json")));
        counting = true;
        Assets::placeLegacyAssets(index, "legacy", minecraft.gameFolder(instance), minecraft);
    } else if (writer == "guard") {
        RobloxLoginGuard guard(roblox, processes, clock);
        guard.prepare({});
        QFile::remove(roblox.cookieFile());
        writeFile(roblox.storageFile(), R"({"UserId":2,"Username":"alt","DisplayName":"Alt"})");
        counting = true;
        guard.track(processes.identify(::getpid()));
        guard.tick();
    } else if (writer == "update") {
        HTTP http(clock);
        Endpoints endpoints = unreachableEndpoints();
        RobloxReleases releases;
        releases.version = "2";
        releases.attach(endpoints);
        const Trusting signature;
        QThreadPool changes;
        RobloxUpdater updater({roblox, http, endpoints, processes, signature, changes}, "TEAM");
        counting = true;
        awaited(updater.updateIfNeeded([](const QString &) {}, {}));
    } else if (writer == "apply" || writer == "restore") {
        const ModOverlay overlay(roblox);
        counting = true;
        writer == "apply" ? void(overlay.apply()) : overlay.restore();
    } else if (writer == "mod") {
        ModFolder folder(minecraft.modsDir(instance), minecraft.instanceFolder(instance), *native.desktop);
        counting = true;
        folder.add(
            {ModFolder::stage(minecraft.modsDir(instance),
                              {.filename = name,
                               .meta = {.projectId = "a", .versionId = "a-1", .title = "A", .versionNumber = "1"},
                               .bytes = "mod"})});
    } else {
        qFatal("No such writer: %s", qPrintable(writer));
    }
}

} // namespace

// These take the place of the C library's for every caller in this process.
extern "C" int rename(const char *from, const char *to) noexcept
{
    return counted(AT_FDCWD, from, AT_FDCWD, to, 0);
}

extern "C" int renameat(int fromFolder, const char *from, int toFolder, const char *to) noexcept
{
    return counted(fromFolder, from, toFolder, to, 0);
}

extern "C" int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned flags) noexcept
{
    return counted(fromFolder, from, toFolder, to, flags);
}

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    killAt = arguments.value(3).toInt();
    try {
        writeOnce(arguments.value(1), arguments.value(2), arguments.value(4));
        std::printf("%d renames\n", int(renames));
    } catch (const std::exception &error) {
        std::printf("%d renames\n%s\n", int(renames), error.what());
    }
}
