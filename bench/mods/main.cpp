#include "minecraft/mods/MinecraftMods.h"
#include "platform/Platform.h"
#include "support/Await.h"
#include "support/CoreRig.h"
#include "support/Figures.h"
#include "support/Scratch.h"

#include <QCoreApplication>

// A rescan of 200 unchanged jars against the first scan. Both are the mod manager's whole reload, index included, and
// both find the files in the page cache.
int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    constexpr int jars = 200;
    constexpr int rounds = 5;

    CoreRig core;
    const platform::Platform platform = platform::makeNative();
    const MinecraftPaths paths(core.folder.path());
    MinecraftProcesses games(*platform.processes, paths);
    MinecraftInstanceStore store(paths, core.clock, *platform.desktop, games);
    Modrinth modrinth(core.http, core.endpoints);
    const QUuid id = store.add("Pack", "1.20.1").id;

    QJsonObject index;
    for (int number = 0; number < jars; ++number) {
        const QString name = QString("mod-%1.jar").arg(number);
        // From 50 KB to 2 MB, as in an ordinary pack.
        writeFile(store.paths().modsDir(id) + '/' + name, QByteArray(50'000 + number * 10'000, char(number)));
        index.insert(name, MCModMeta{name, "version", name, "1.0", QUrl("https://example.com/" + name)}.toJson());
    }
    DataFile(store.paths().instanceFolder(id) + "/oryn-mods.json", DataFile::Style::Pretty).save(index);

    std::optional<MinecraftMods> mods;
    const auto firstScan = [&] {
        mods.emplace(store, modrinth, *platform.desktop);
        return secondsFor([&] { awaited(mods->select(id)); });
    };
    const auto rescan = [&] { return secondsFor([&] { awaited(mods->reload()); }); };
    const QList<double> seconds = medians(rounds, {firstScan, rescan});
    if (mods->installedProjects().size() != jars)
        qFatal("The scan missed some jars.");

    Figures figures;
    figures.report("mods-rescan", seconds[1], seconds[0], 0.1);
    return figures.exitCode();
}
