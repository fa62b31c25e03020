#include "standins/steam/SteamLibrary.h"
#include "standins/world/DemoSeed.h"
#include "standins/world/World.h"
#include "support/Await.h"

void DemoSeed::noMansSky(World &world)
{
    const SteamLibrary steam;
    steam.installNoMansSky();
    steam.handleLinks();

    // The backups are older than the saves, so they are made on a clock of their own.
    TestClock past;
    NMSBackups backups(world.services().nmsPaths, *world.platform.desktop, past);
    const auto save = [&](const QString &profile, const QString &name, int kilobytes, std::chrono::minutes age) {
        // The size also picks the fill byte, so versions of different sizes differ in content too.
        const QString path = steam.writeSave(profile, name, QByteArray(kilobytes * 1000LL, char(kilobytes)));
        past.setNow(world.clock.now() - age);
        if (QFile file(path); file.open(QIODevice::ReadOnly))
            file.setFileTime(past.now(), QFile::FileModificationTime);
        return NMSSlot{path};
    };
    const QString first = "st_76561190000000001";
    const QString second = "st_76561190000000002";

    awaited(backups.backup(save(first, "save2.hg", 180, 410h), "manual", {}));
    awaited(backups.backup(save(first, "save4.hg", 61, 147h), "manual", {}));
    awaited(backups.backup(save(first, "save2.hg", 204, 51h), "before-restore", {}));

    // Written after the backups, because save2.hg and save4.hg are used again: the last backup of
    // save2.hg holds 204 KB, the current save 231 KB.
    save(first, "save.hg", 236, 35min);
    save(first, "save2.hg", 231, 3h);
    save(first, "save3.hg", 88, 27h);
    save(first, "save4.hg", 86, 100h);
    save(second, "save.hg", 42, 900h);
    save(second, "save2.hg", 40, 901h);
}
