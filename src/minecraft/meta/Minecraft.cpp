/*
 * Fills in the fixed details of the game's library entry and keeps the paths and the process list
 * that its state is read from.
 */
#include "minecraft/meta/Minecraft.h"

// `processes` is kept by reference and has to outlive this object.
Minecraft::Minecraft(MinecraftPaths paths, MinecraftProcesses &processes, const Endpoints &endpoints,
                     platform::Workspace &workspace)
    : Game(
          {
              .id = gameId,
              .name = "Minecraft",
              .tagline = "Java Edition: instances, Microsoft accounts, managed Java.",
              .developer = "Mojang Studios",
              .accent = minecraftAccent,
              .bundleIdentifiers = {"com.mojang.minecraftlauncher"},
              .downloadURL = endpoints.url(Service::MinecraftStore, "/store/minecraft-java-bedrock-edition-pc"),
          },
          workspace)
    , m_paths(std::move(paths))
    , m_processes(processes)
{
}
