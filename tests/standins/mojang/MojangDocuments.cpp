/*
 * Builds version documents and Java runtime manifests, and publishes the files they name on the
 * way, so that addresses, checksums and sizes come straight from `FileHost`. Both kinds of version
 * share `commonLibraries`. The newer has argument lists with rules and one library per system for
 * its natives, and the older has a single argument string and classifiers. Neither has an id,
 * type, main class or client jar yet: `MojangStandIn::addVersion` fills those in.
 */
#include "standins/mojang/MojangDocuments.h"

namespace {

using Object = QJsonObject;
using List = QJsonArray;

Object rule(const QString &action, const QString &os)
{
    return {{"action", action}, {"os", Object{{"name", os}}}};
}

List only(const QString &os)
{
    return List() << rule("allow", os);
}

Object library(FileHost &files, const QString &name, const QByteArray &jar, const List &rules = {})
{
    Object entry{{"name", name}, {"downloads", Object{{"artifact", files.publishLibrary(name, jar)}}}};
    // The key is left out when there are no rules, rather than written as an empty list.
    if (!rules.isEmpty())
        entry["rules"] = rules;
    return entry;
}

List commonLibraries(FileHost &files)
{
    return {
        library(files, "com.example:library:1.0", jarOf("Library")),
        library(files, "com.example:bytecode:9.3", emptyJar("bytecode 9.3")),
        library(files, "com.example:mac-bridge:1.1", emptyJar("mac-bridge"), only("osx")),
    };
}

// "natives" leads from a system to a classifier, and "classifiers" from there to the file:
// "linux", then "natives-linux", then a jar whose name ends in "-natives-linux.jar".
Object nativesLibrary(FileHost &files, const QString &name)
{
    Object natives;
    Object classifiers;
    for (const QString os : {"linux", "osx", "windows"}) {
        const QString classifier = "natives-" + os;
        // The library's content is the system's name, which shows whose natives were unpacked.
        const QByteArray jar =
            zipOf({{"META-INF/MANIFEST.MF", "Manifest-Version: 1.0\n"}, {"libwindow.native", os.toUtf8()}});
        natives[os] = classifier;
        classifiers[classifier] = files.publishLibrary(name + ':' + classifier, jar);
    }
    return {{"name", name}, {"natives", natives}, {"downloads", Object{{"classifiers", classifiers}}}};
}

/// A Mac's Java needs its two options, and this computer's would refuse them.
QByteArray javaScript(bool isMac)
{
    // The loop runs over the arguments as they were at its start. Each pass shifts one off the
    // front and puts it back at the end, unless it is a Mac option, which is printed as a "jvm="
    // line instead. So "-XstartOnFirstThread -cp x" leaves "-cp x", in order and with blanks
    // inside arguments intact.
    const QByteArray takeMacOptions = "for option; do\n"
                                      "    shift\n"
                                      "    case $option in\n"
                                      "        -XstartOnFirstThread | -Xdock:*) echo \"jvm=$option\" ;;\n"
                                      "        *) set -- \"$@\" \"$option\" ;;\n"
                                      "    esac\n"
                                      "done\n";
    // exec puts Java in the shell's place, so the process that was started is Java itself and its
    // exit code is passed on.
    return "#!/bin/sh\n" + (isMac ? takeMacOptions : "") + "exec '" ORYN_JAVA "' \"$@\"\n";
}

} // namespace

QJsonObject MojangDocuments::newerVersion(FileHost &files)
{
    List libraries = commonLibraries(files);
    // Both Mac entries carry the same "osx" rule, so on a Mac the rules let both through, and only
    // the name tells the architectures apart.
    for (const auto &[system, os] : {std::pair{"linux", "linux"}, {"macos", "osx"}, {"macos-arm64", "osx"}}) {
        const QString name = QString("com.example:window:3.3:natives-") + system;
        libraries << library(files, name, emptyJar(name), only(os));
    }

    // Split before the placeholders are filled in, so a value with spaces, such as a folder, can
    // stay one argument.
    List game = List::fromStringList(
        QString("--username ${auth_player_name} --version ${version_name} --gameDir ${game_directory} --assetsDir "
                "${assets_root} --assetIndex ${assets_index_name} --uuid ${auth_uuid} --accessToken "
                "${auth_access_token} --clientId ${clientid} --xuid ${auth_xuid} --userType ${user_type}")
            .split(' '));
    // This rule asks for a feature, not a system, so a reader that looks only at "os" would get it
    // wrong.
    const Object demoUser{{"action", "allow"}, {"features", Object{{"is_demo_user", true}}}};
    game << Object{{"rules", List() << demoUser}, {"value", "--demo"}};

    // The values come both as a list and as a single string, and a reader has to take either.
    const List jvm{
        Object{{"rules", only("osx")}, {"value", List{"-XstartOnFirstThread"}}},
        Object{{"rules", only("windows")}, {"value", "-XX:OnlyOnWindows"}},
        "-Djava.library.path=${natives_directory}",
        "-Dminecraft.launcher.brand=${launcher_name}",
        "-cp",
        "${classpath}",
    };
    const List suggested = List() << Object{{"value", List{"-Xms2G", "-Xmx4G", "-XX:+UseSerialGC"}}};

    Object logFile = files.publish("/logging/client.xml", QByteArray("<Configuration/>"));
    logFile["id"] = "client.xml";
    return {
        {"arguments", Object{{"game", game}, {"jvm", jvm}, {"default-user-jvm", suggested}}},
        {"javaVersion", Object{{"component", "java-runtime-gamma"}, {"majorVersion", 17}}},
        {"libraries", libraries},
        {"logging", Object{{"client", Object{{"argument", "-Dlog4j.configurationFile=${path}"}, {"file", logFile}}}}},
    };
}

QJsonObject MojangDocuments::olderVersion(FileHost &files)
{
    // One identity twice: once for its jar and once for its natives.
    const QString window = "com.example:window:2.9";
    // There are no JVM arguments, Java version or logging here, so a reader has to do without
    // them.
    return {
        {"minecraftArguments", "--username ${auth_player_name} --gameDir ${game_directory} --assetsDir ${game_assets}"},
        {"libraries", commonLibraries(files)
                          << library(files, window, emptyJar(window)) << nativesLibrary(files, window)},
    };
}

QJsonObject MojangDocuments::runtimeManifest(FileHost &files, const QString &platform)
{
    const bool isMac = platform.startsWith("mac");
    const QString home = isMac ? "jre.bundle/Contents/Home/" : "";
    Object entries;
    // The home folder goes into the manifest's key but not into the address: on "mac-os",
    // "bin/java" is listed as "jre.bundle/Contents/Home/bin/java" and served at
    // "/runtimes/mac-os/bin/java".
    const auto addFile = [&](const QString &path, const QByteArray &content, bool executable) {
        const Object downloads{{"raw", files.publish("/runtimes/" + platform + '/' + path, content)}};
        entries[home + path] = Object{{"type", "file"}, {"executable", executable}, {"downloads", downloads}};
    };
    addFile("bin/java", javaScript(isMac), true);
    addFile("lib/jspawnhelper", "#!/bin/sh\n", true);
    addFile("legal/java.base/LICENSE", "A stand-in.\n", false);
    entries[home + "conf"] = Object{{"type", "directory"}};
    // The target is relative to the link's own folder and leads to legal/java.base/LICENSE, so it
    // holds with or without the Mac's home prefix.
    entries[home + "legal/java.xml/LICENSE"] = Object{{"type", "link"}, {"target", "../java.base/LICENSE"}};
    return {{"files", entries}};
}
