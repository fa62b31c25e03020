#pragma once

#include "core/Endpoints.h"
#include "core/Game.h"
#include "minecraft/meta/MinecraftPaths.h"
#include "minecraft/meta/MinecraftProcesses.h"

inline const QColor minecraftAccent = QColor::fromRgbF(0.36F, 0.69F, 0.27F);

/// Minecraft's entry in the library. It is installed and running by what Oryn did, whatever Mojang's launcher does.
class Minecraft : public Game {
public:
    static constexpr char gameId[] = "minecraft";

    Minecraft(MinecraftPaths paths, MinecraftProcesses &processes, const Endpoints &endpoints,
              platform::Workspace &workspace);

    bool isInstalled() const override { return m_paths.hasInstalledVersion(); }
    bool isRunning() const override { return !m_processes.isEmpty(); }
    void terminate() override { m_processes.terminateAll(); }

private:
    MinecraftPaths m_paths;
    MinecraftProcesses &m_processes;
};
