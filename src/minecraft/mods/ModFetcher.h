#pragma once

#include "minecraft/mods/ModFolder.h"
#include "minecraft/mods/Modrinth.h"

/// The catalogue's side of managing mods: it identifies files and fetches new ones, and touches no folder.
class ModFetcher {
public:
    explicit ModFetcher(Modrinth &modrinth);

    /// By file name, for those that the catalogue knows.
    Task<QMap<QString, MCModMeta>> identify(QList<MCInstalledMod> mods, CancelToken cancel);

    /// The project and all that it requires and isn't `installed`, each after what it requires. All or nothing.
    Task<QList<FetchedMod>> withDependencies(ModrinthProject project, ModTarget target, QSet<QString> installed,
                                             CancelToken cancel);

    /// The version's primary file, once its name is known to be safe and its bytes match their digest.
    Task<FetchedMod> download(ModrinthVersion version, ModrinthProject project, CancelToken cancel);

private:
    struct Wanted {
        QString projectId;
        /// Known for the mod that the user chose, and looked up for a dependency.
        std::optional<ModrinthProject> project;
        std::optional<QString> pinnedVersion;
    };
    struct Walk {
        ModTarget target;
        QSet<QString> visited;
        QList<FetchedMod> fetched;
    };

    Task<> visit(Wanted wanted, std::shared_ptr<Walk> walk, CancelToken cancel);
    Task<ModrinthVersion> choose(Wanted wanted, ModTarget target, CancelToken cancel);
    Task<ModrinthProject> describe(QString projectId, CancelToken cancel);

    Modrinth &m_modrinth;
};
