/*
 * Turns a resolved version into lists of what to fetch, what to put on the classpath and which
 * native jars to unpack; it fetches nothing itself. `of` goes through the libraries whose rules
 * allow the target, then adds the client jar, the logging file and the asset index. The helpers
 * append to one plan, so the order of the calls decides the classpath.
 */
#include "minecraft/install/InstallPlan.h"

#include "core/Files.h"

namespace {

/// False for an artifact without a usable address, such as one that a loader's installer makes.
bool addDownload(InstallPlan &plan, const MCArtifact &artifact, const QString &dest)
{
    // An empty address makes an invalid `QUrl`, so nothing is fetched for it.
    const QUrl url(artifact.url);
    if (url.isValid())
        plan.files << GameFile{.url = url, .dest = dest, .sha1 = artifact.sha1, .size = artifact.size};
    return url.isValid();
}

void addMainJar(InstallPlan &plan, const std::optional<MCArtifact> &artifact, const MinecraftPaths &paths)
{
    if (!artifact || !artifact->path)
        return;
    const QString dest = paths.library(*artifact->path);
    if (plan.classpath.contains(dest))
        return;
    // Doesn't depend on the download below: a jar that a loader's installer made has no address
    // but still belongs on the classpath.
    plan.classpath << dest;
    addDownload(plan, *artifact, dest);
}

void addNatives(InstallPlan &plan, const MCLibrary &library, const QString &os, const MinecraftPaths &paths)
{
    const auto artifact = library.nativesArtifact(os);
    if (!artifact || !artifact->path)
        return;
    const QString dest = paths.library(*artifact->path);
    const auto exclude = library.extract.value_or(MCLibrary::Extract()).exclude;
    // Only a jar that can be fetched is listed. Without exclusions of its own, it gets
    // `META-INF/`.
    if (addDownload(plan, *artifact, dest))
        plan.natives << Natives::Jar{.path = dest, .exclude = exclude.value_or(QStringList{"META-INF/"})};
}

GameFile fileIn(const QString &folder, const MCVersion::FileRef &file, const QString &suffix = {})
{
    return {.url = file.url, .dest = Files::joinName(folder, file.id) + suffix, .sha1 = file.sha1, .size = file.size};
}

} // namespace

InstallPlan InstallPlan::of(const ResolvedVersion &resolved, const MCTarget &target, const MinecraftPaths &paths,
                            const Endpoints &endpoints)
{
    const MCVersion &version = resolved.version;
    InstallPlan plan;
    for (const MCLibrary &library : version.libraries) {
        if (!MCRule::allows(library.rules, target))
            continue;
        addMainJar(plan, library.mainArtifact(endpoints.base(Service::MojangLibraries)), paths);
        addNatives(plan, library, target.os, paths);
    }

    // Has to stay ahead of the download, which takes its destination from `last()`.
    plan.classpath << paths.clientJar(resolved.jarId);
    if (version.downloads && version.downloads->client)
        addDownload(plan, *version.downloads->client, plan.classpath.last());

    if (version.logging && version.logging->client) {
        plan.files << fileIn(paths.assets() + "/log_configs", version.logging->client->file);
        plan.logConfig = plan.files.last().dest;
    }

    // An index gives its own id; without one the name falls back to `assets`, then to `legacy`.
    plan.assetsIndexName = version.assetIndex ? version.assetIndex->id : version.assets.value_or("legacy");
    if (version.assetIndex)
        plan.assetIndex = fileIn(paths.assets() + "/indexes", *version.assetIndex, ".json");
    return plan;
}
