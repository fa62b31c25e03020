#include "minecraft/meta/MCCommand.h"

#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

using Placeholders = QHash<QString, QString>;

constexpr char customResolution[] = "has_custom_resolution";
constexpr char firstThread[] = "-XstartOnFirstThread";
constexpr QStringView ignoreList = u"-DignoreList=";

Placeholders placeholdersOf(const MCVersion &version, const MCLaunchContext &context)
{
    return {
        {"auth_player_name", context.playerName},
        {"version_name", version.id},
        {"game_directory", context.gameDir},
        {"assets_root", context.assetsRoot},
        {"game_assets", context.gameAssets},
        {"assets_index_name", context.assetsIndexName},
        {"auth_uuid", context.uuid},
        {"auth_access_token", context.accessToken},
        {"auth_session", u"token:%1:%2"_s.arg(context.accessToken, context.uuid)},
        {"auth_xuid", context.xuid},
        {"clientid", context.clientId},
        {"user_type", context.userType},
        {"user_properties", "{}"},
        {"version_type", version.type.value_or("release")},
        {"natives_directory", context.nativesDir},
        {"library_directory", context.librariesDir},
        {"launcher_name", context.launcherName},
        {"launcher_version", context.launcherVersion},
        {"classpath", context.classpath.join(':')},
        {"classpath_separator", ":"},
        {"resolution_width", QString::number(context.width.value_or(854))},
        {"resolution_height", QString::number(context.height.value_or(480))},
    };
}

/// In one pass: a name or a path that happens to hold a placeholder must not pull in the access token.
QString filled(const QString &text, const Placeholders &placeholders)
{
    static const QRegularExpression placeholder(R"(\$\{(\w+)\})");
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text)) {
        result += text.sliced(done, match.capturedStart() - done);
        result += placeholders.value(match.captured(1), match.captured());
        done = match.capturedEnd();
    }
    return result + text.sliced(done);
}

QStringList filled(QStringList texts, const Placeholders &placeholders)
{
    for (QString &text : texts)
        text = filled(text, placeholders);
    return texts;
}

QStringList allowed(const QList<MCArgument> &arguments, const MCTarget &target)
{
    QStringList texts;
    for (const MCArgument &argument : arguments) {
        if (MCRule::allows(argument.rules, target))
            texts << argument.values;
    }
    return texts;
}

QStringList suggestedJVM(const MCVersion &version, const MCTarget &target)
{
    if (!version.arguments || !version.arguments->defaultUserJVM)
        return {};
    // Java obeys the last heap size it is given, and that has to be the instance's.
    QStringList texts = allowed(*version.arguments->defaultUserJVM, target);
    texts.removeIf([](const QString &text) { return text.startsWith("-Xms") || text.startsWith("-Xmx"); });
    return texts;
}

/// The first thread is left to the document: a version that needs it asks for it in a rule for "osx", and one that
/// opens its window through AWT must not have it.
QStringList forHost(QStringList jvm, const MinecraftHost &host)
{
    if (!host.isMac()) {
        jvm.removeIf([](const QString &text) { return text == firstThread || text.startsWith("-Xdock:"); });
        return jvm;
    }
    jvm.prepend("-Xdock:name=Minecraft");
    return jvm;
}

/// Forge loads its own patched game and expects the plain one under the loader's id. Ours keeps the game's id, so
/// Forge would load both.
void ignoreClientJar(QStringList &jvm, const QString &clientJar)
{
    const QString name = QFileInfo(clientJar).fileName();
    for (QString &text : jvm) {
        if (text.startsWith(ignoreList) && !text.sliced(ignoreList.size()).split(',').contains(name))
            text += ',' + name;
    }
}

QStringList gameArguments(const MCVersion &version, const MCTarget &target)
{
    if (version.arguments && version.arguments->game)
        return allowed(*version.arguments->game, target);
    QStringList texts = version.minecraftArguments.value_or("").split(' ', Qt::SkipEmptyParts);
    if (target.features.value(customResolution))
        texts << "--width" << "${resolution_width}" << "--height" << "${resolution_height}";
    return texts;
}

} // namespace

QStringList MCCommand::arguments(const MCVersion &version, const MCLaunchContext &context, const MinecraftHost &host,
                                 const QString &arch)
{
    const MCTarget target{host.os, arch, {{customResolution, context.width && context.height}}};
    const Placeholders placeholders = placeholdersOf(version, context);

    QStringList jvm = forHost(suggestedJVM(version, target) + allowed(version.jvmArguments(), target), host);
    jvm.prepend(u"-Xmx%1M"_s.arg(context.memoryMB));
    jvm = filled(jvm, placeholders);
    if (!context.classpath.isEmpty())
        ignoreClientJar(jvm, context.classpath.last());

    if (version.logging && version.logging->client && context.logConfigPath) {
        Placeholders withPath = placeholders;
        withPath.insert("path", *context.logConfigPath);
        jvm << filled(version.logging->client->argument, withPath);
    }

    const qsizetype extrasAt = jvm.contains("-cp") ? jvm.indexOf("-cp") : jvm.size();
    return jvm.first(extrasAt) + filled(context.extraJVM, placeholders) + jvm.sliced(extrasAt)
         + filled(QStringList{version.mainClass} + gameArguments(version, target), placeholders);
}
