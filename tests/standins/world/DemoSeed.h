#pragma once

#include <QtGlobal>

class World;

/// What the demo starts with, one feature at a time. Each has a file of its own, and `World::seedDemo` calls them all.
namespace DemoSeed {

constexpr qint64 robloxMain = 3'100'000'001;
/// The last one's session has expired.
constexpr qint64 robloxAlts[] = {3'100'000'002, 3'100'000'003, 3'100'000'004};
/// One of twelve experiences. The first has private servers, with the share links "hangar" and (expired) "old".
constexpr qint64 robloxPlace(int index)
{
    return 7'400'000'100 + index;
}

void roblox(World &world);
/// The installed app, signed in as the main, with a few flags and mods.
void robloxApp(World &world);
/// The main's history, two saved servers and two swarm groups.
void robloxLive(World &world);
/// "Cosy Fabric" (1.20.1, played last), "Survival island" (installed), "Machines and magic" (Forge) and "Old times".
void minecraftInstances(World &world);
/// A client id, the Microsoft player "JuniperFox" and the offline player "Pebble".
void minecraftPlayers(World &world);
/// A catalogue of invented mods. "Cosy Fabric" has some: two with updates, one disabled and one that it doesn't know.
void minecraftMods(World &world);
/// Installed through Steam, with the saves of two profiles and three backups.
void noMansSky(World &world);

} // namespace DemoSeed
