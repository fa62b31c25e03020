/*
 * Serves the two mod loaders' metadata and jars, each from a `FileHost` of its own. Fabric's
 * profile is put together when it is requested, and its libraries are published at that moment.
 * Forge's builds, version list and promotions are all published by the constructor. `attach` then
 * points the launcher's endpoints at the server.
 */
#include "standins/mojang/LoaderStandIns.h"

using namespace Qt::StringLiterals;

namespace {

const QStringList fabricGames{"25w02a", "1.21.4", "1.20.1", "1.14 Pre-Release 5"};
// Highest first by number: sorted as text, 0.16.9 would come before 0.16.10.
const QStringList fabricLoaders{"0.17.0+build.1", "0.16.10", "0.16.9"};
const QString forgePath = "/net/minecraftforge/forge/";

} // namespace

FabricStandIn::FabricStandIn()
{
    server.route("GET", "/v2/versions/loader/*", [](const ServedRequest &request) {
        QJsonArray entries;
        // An unknown game gets an empty list here, not an error, while the profile route below
        // answers 400. A "+" marks a loader as not stable, so the first entry, 0.17.0+build.1,
        // isn't the newest stable one.
        for (const QString &version : fabricGames.contains(request.wildcards[0]) ? fabricLoaders : QStringList())
            entries << QJsonObject{{"loader", QJsonObject{{"version", version}, {"stable", !version.contains('+')}}}};
        return Reply::json(entries);
    });
    server.route("GET", "/v2/versions/loader/*/*/profile/json", [this](const ServedRequest &request) {
        const QString &game = request.wildcards[0];
        const QString &loader = request.wildcards[1];
        const bool exists = fabricGames.contains(game) && fabricLoaders.contains(loader);
        return exists ? Reply::json(profile(game, loader)) : Reply{.status = 400};
    });
}

void FabricStandIn::attach(Endpoints &endpoints) const
{
    endpoints.setBase(Service::FabricMeta, server.base());
}

// Not const, because it publishes the libraries it names. Repeated requests store the same jars at
// the same paths.
QJsonObject FabricStandIn::profile(const QString &game, const QString &loader)
{
    // Fabric names a repository and no file, and gives a checksum for only some of its libraries.
    const auto library = [this](const QString &name, const QByteArray &jar) {
        server.publishLibrary(name, jar);
        return QJsonObject{{"name", name}, {"url", server.base() + "/maven/"}};
    };
    // The game's own document names this library too, at 9.3, so a launcher meets two versions of
    // one library. This entry gets a checksum and the loader's doesn't.
    const QByteArray bytecodeJar = emptyJar("bytecode 9.7");
    QJsonObject bytecode = library("com.example:bytecode:9.7", bytecodeJar);
    bytecode["sha1"] = sha1Text(bytecodeJar);
    bytecode["size"] = bytecodeJar.size();

    // The JVM option has blanks inside and at its end and is still one argument, so it mustn't be
    // split or trimmed.
    return {
        {"id", u"fabric-loader-%1-%2"_s.arg(loader, game)},
        {"inheritsFrom", game},
        {"mainClass", "standin.FabricMain"},
        {"arguments", QJsonObject{{"game", QJsonArray()}, {"jvm", QJsonArray{"-DFabricMcEmu= standin.Game "}}}},
        {"libraries", QJsonArray{bytecode, library("net.fabricmc:fabric-loader:" + loader, jarOf("FabricMain"))}},
    };
}

ForgeStandIn::ForgeStandIn()
{
    QByteArray versions;
    // The order is neither by number nor by text, and the recommended 47.3.0 isn't the highest, so
    // neither can be told from a position in the list.
    for (const char *forge : {"47.2.0", "47.10.0", "47.3.0"}) {
        addBuild("1.20.1", forge);
        versions += "<version>1.20.1-"_ba + forge + "</version>\n";
    }
    server.publish(forgePath + "maven-metadata.xml", "<metadata><versions>\n" + versions + "</versions></metadata>");
    const QJsonObject promos{{"1.20.1-latest", "47.10.0"}, {"1.20.1-recommended", "47.3.0"}};
    // Below "/files", because `attach` gives that prefix to the base of the promotions but not to
    // the Maven base.
    server.publish("/files" + forgePath + "promotions_slim.json", QJsonObject{{"promos", promos}});
    server.publish(installerRequest, "a -> b"_ba);
}

void ForgeStandIn::attach(Endpoints &endpoints) const
{
    endpoints.setBase(Service::ForgeMaven, server.base());
    endpoints.setBase(Service::ForgeFiles, server.base() + "/files");
}

void ForgeStandIn::addBuild(const QString &game, const QString &forge)
{
    // For 1.20.1 and 47.2.0, the build is "1.20.1-47.2.0" and the id "1.20.1-forge-47.2.0".
    const QString build = game + '-' + forge;
    const QString id = game + "-forge-" + forge;
    const QString loader = "net.minecraftforge:fmlloader:" + build;
    const QString patched = "net.minecraftforge:forge:" + build + ":client";
    const auto library = [](const QString &name, const QJsonObject &artifact) {
        return QJsonObject{{"name", name}, {"downloads", QJsonObject{{"artifact", artifact}}}};
    };

    const QJsonArray jvm{"-DignoreList=forge-,${version_name}.jar", "-DlibraryDirectory=${library_directory}"};
    // The loader's jar is published along with its entry. The patched client has just a path and
    // is not published here, and the same path goes into install.properties below.
    const QJsonObject version{
        {"id", id},
        {"inheritsFrom", game},
        {"mainClass", "standin.ForgeMain"},
        {"arguments", QJsonObject{{"game", QJsonArray{"--launchTarget", "forgeclient"}}, {"jvm", jvm}}},
        {"libraries", QJsonArray{library(loader, server.publishLibrary(loader, jarOf("ForgeMain"))),
                                 library(patched, {{"path", repositoryPath(patched)}, {"url", ""}})}},
    };
    // The mappings address is a full one with this server's base, so an installer belongs to the
    // server that published it.
    const QString properties = u"id=%1\ngame=%2\npatched=%3\nmappings=%4\n"_s.arg(id, game, repositoryPath(patched),
                                                                                  server.base() + installerRequest);
    const QList<ZipEntry> resources{
        {"META-INF/MANIFEST.MF", "Manifest-Version: 1.0\nMain-Class: standin.ForgeInstaller\n"},
        {"version.json", QJsonDocument(version).toJson()},
        {"install.properties", properties.toUtf8()},
    };

    // The Main-Class in the manifest is what lets the jar be started with "java -jar".
    const QByteArray installer = jarOf("ForgeInstaller", resources);
    // arg() fills both places: "1.20.1-47.2.0/forge-1.20.1-47.2.0-installer.jar".
    const QString path = forgePath + u"%1/forge-%1-installer.jar"_s.arg(build);
    server.publish(path, installer);
    // The checksum file ends in a newline, which a reader has to trim before comparing.
    server.publish(path + ".sha1", sha1Text(installer).toLatin1() + '\n');
}
