#include "minecraft/install/Assets.h"

#include "core/Files.h"

#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

/// "/ab/ab12…": the object's place in the store and on the service.
QString placeOf(const QString &hash)
{
    const auto isHex = [](QChar c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    if (hash.size() != 40 || !std::ranges::all_of(hash, isHex))
        throw Error(u"Refused the asset hash \"%1\"."_s.arg(hash));
    return u"/%1/%2"_s.arg(QStringView(hash).first(2), hash);
}

QString storeOf(const MinecraftPaths &paths)
{
    return paths.assets() + "/objects";
}

void copy(const QString &from, const QString &to)
{
    const auto bytes = Files::read(from);
    if (!bytes)
        throw FileError("read", from, std::make_error_code(std::errc::no_such_file_or_directory));
    Files::makeFolder(QFileInfo(to).path());
    Files::replace(to, *bytes);
}

} // namespace

QList<GameFile> Assets::files(const MCAssetIndex &index, const QString &service, const MinecraftPaths &paths)
{
    const QString store = storeOf(paths);
    QList<GameFile> files;
    QSet<QString> taken;
    for (const MCAssetIndex::Object &object : index.objects) {
        if (taken.contains(object.hash))
            continue;
        taken << object.hash;
        const QString place = placeOf(object.hash);
        files << GameFile{.url = service + place, .dest = store + place, .sha1 = object.hash, .size = object.size};
    }
    return files;
}

QString Assets::placeLegacyAssets(const MCAssetIndex &index, const QString &name, const QString &gameDir,
                                  const MinecraftPaths &paths)
{
    if (!index.mapToResources && !index.isVirtual)
        return paths.assets();
    QString target = index.mapToResources ? gameDir + "/resources" : Files::joinName(paths.assets() + "/virtual", name);
    for (const auto &[assetName, object] : index.objects.asKeyValueRange()) {
        const QString dest = Files::join(target, assetName);
        if (!Files::exists(dest))
            copy(storeOf(paths) + placeOf(object.hash), dest);
    }
    return target;
}
