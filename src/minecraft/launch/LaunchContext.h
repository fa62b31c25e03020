/*
 * Declares the function that joins an instance, its prepared version and a session into the values
 * for MCCommand.
 */
#pragma once

#include "minecraft/auth/MCSession.h"
#include "minecraft/install/MinecraftInstaller.h"
#include "minecraft/meta/MCCommand.h"
#include "minecraft/meta/MCInstance.h"

MCLaunchContext launchContext(const MCInstance &instance, const MCPrepared &prepared, const MCSession &session,
                              const std::optional<QString> &clientId, const MinecraftPaths &paths);
