/*
 * Fills the instance store with four instances, edited after they are added, and then installs the
 * version of one.
 */
#include "standins/world/DemoSeed.h"
#include "standins/world/World.h"
#include "support/Await.h"

void DemoSeed::minecraftInstances(World &world)
{
    MinecraftInstanceStore &store = world.services().minecraftInstances;
    const auto add = [&](const QString &name, const QString &version, const std::optional<MCLoader> &loader,
                         qint64 gigabytes, std::chrono::minutes played, std::chrono::hours since) {
        store.edit(store.add(name, version).id, [&](MCInstance &instance) {
            instance.loader = loader;
            instance.memoryMB = gigabytes * 1024;
            // Dividing by 1.0s gives seconds as a floating-point number: 1,265 minutes become
            // 75,900.
            instance.playSeconds = played / 1.0s;
            // Sixty days back, so that even the play of 220 hours ago comes after the creation.
            instance.createdAt = instance.createdAt.addDays(-60);
            // An instance with no play time gets no last play either, so the 0h of "Old times" is
            // never used.
            if (played > 0min)
                instance.lastPlayedAt = world.clock.now().addSecs(-since / 1s);
        });
    };
    add("Cosy Fabric", "1.20.1", MCLoader{MCLoader::Kind::Fabric, "0.16.10"}, 4, 1'265min, 3h);
    add("Survival island", "1.21.4", std::nullopt, 4, 192min, 27h);
    add("Machines and magic", "1.20.1", MCLoader{MCLoader::Kind::Forge, "47.3.0"}, 6, 45min, 220h);
    add("Old times", "1.12.2", std::nullopt, 2, 0min, 0h);

    // What has been played has been installed. The other versions are left for their first Play to fetch.
    awaited(world.services().minecraftInstaller.prepare("1.21.4", {}, [](auto...) {}, {}));
}
