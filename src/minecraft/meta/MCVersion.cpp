/*
 * Reads a version document and completes a version with the one it inherits from. fromJson hands
 * the nested objects to the helpers above it, which keep what a document leaves out as an empty
 * optional. merged relies on that difference to choose between the child's value and the parent's,
 * while libraries and arguments are combined by their own rules. It takes one parent and its
 * result names none, so a longer chain has to be merged step by step.
 */
#include "minecraft/meta/MCVersion.h"

#include "minecraft/meta/MCCommand.h"

#include <QSet>

namespace {

// isPlain takes part in the comparison of arguments, so a bare text and an object with the same
// single value and no rules are not equal.
MCArgument plain(const QString &text)
{
    return {.values = {text}, .isPlain = true};
}

MCArgument argumentFromJson(const StrictJson &json)
{
    if (json.value().isString())
        return plain(json.text());
    // The object form holds one text or a list: "-a" becomes one value, and ["-a", "b"] becomes
    // two that share the same rules.
    const StrictJson value = json["value"];
    return {
        .rules = json["rules"].optional(&MCRule::listFromJson),
        .values = value.value().isString() ? QStringList{value.text()} : value.texts(),
    };
}

MCVersion::Arguments argumentsFromJson(const StrictJson &json)
{
    const auto list = [](const StrictJson &elements) { return elements.list(argumentFromJson); };
    return {
        .game = json["game"].optional(list),
        .jvm = json["jvm"].optional(list),
        .defaultUserJVM = json["default-user-jvm"].optional(list),
    };
}

MCVersion::FileRef fileFromJson(const StrictJson &json)
{
    return {
        .id = json["id"].text(),
        .sha1 = json["sha1"].optional(&StrictJson::text),
        .size = json["size"].optional(&StrictJson::integer),
        .url = json["url"].url(),
    };
}

MCVersion::Downloads downloadsFromJson(const StrictJson &json)
{
    return {.client = json["client"].optional(&MCArtifact::fromJson)};
}

MCVersion::JavaVersion javaFromJson(const StrictJson &json)
{
    return {.component = json["component"].text(), .majorVersion = json["majorVersion"].integer()};
}

MCVersion::Logging loggingFromJson(const StrictJson &json)
{
    return {.client = json["client"].optional([](const StrictJson &client) {
        return MCVersion::Logging::Client{.argument = client["argument"].text(), .file = fileFromJson(client["file"])};
    })};
}

/// A document may list one identity several times, per system or again for its natives, and needs every entry.
QList<MCLibrary> mergedLibraries(const QList<MCLibrary> &child, const QList<MCLibrary> &parent)
{
    // Only the parent's entries are tested against this set, so repeated identities within the
    // child or within the parent all stay. With child entries A, A and parent entries A, B, B the
    // result is A, A, B, B.
    QSet<QString> replaced;
    for (const MCLibrary &library : child)
        replaced << library.identity();
    QList<MCLibrary> libraries = child;
    for (const MCLibrary &library : parent) {
        if (!replaced.contains(library.identity()))
            libraries << library;
    }
    return libraries;
}

MCVersion::Arguments mergedArguments(const MCVersion &child, const MCVersion &parent)
{
    const QList<MCArgument> none;
    const auto own = child.arguments.value_or(MCVersion::Arguments());
    // The parent's lists are the base and the child's follow them: game arguments [a] and [b] give
    // [a, b].
    auto merged = parent.arguments.value_or(MCVersion::Arguments());
    // An absent list lets the parent's line of older game arguments stay in use.
    if (own.game && !own.game->isEmpty())
        merged.game = merged.game.value_or(none) + *own.game;
    // Asking the parent's jvmArguments() rather than its field brings in the legacy arguments when
    // the parent lists none. The merged list is then always set, so a later call to jvmArguments()
    // doesn't add them again.
    merged.jvm = parent.jvmArguments() + own.jvm.value_or(none);
    return merged;
}

} // namespace

QList<MCArgument> MCVersion::jvmArguments() const
{
    // A list that is present but empty counts as the document's own and gets no legacy arguments.
    if (arguments && arguments->jvm)
        return *arguments->jvm;
    QList<MCArgument> legacy;
    std::ranges::transform(MCCommand::legacyJVM, std::back_inserter(legacy), plain);
    return legacy;
}

bool MCVersion::supportsArm64() const
{
    const auto isArm64 = [](const MCLibrary &library) { return library.name.endsWith(":natives-macos-arm64"); };
    const auto isMacNative = [](const MCLibrary &library) {
        return (library.natives && library.natives->contains("osx")) || library.name.contains(":natives-macos");
    };
    // Without an arm64 native, one library with natives for the Mac is enough to answer no. A
    // version with no Mac natives at all, or no libraries, has nothing that ties it to Intel.
    return std::ranges::any_of(libraries, isArm64) || std::ranges::none_of(libraries, isMacNative);
}

MCVersion MCVersion::merged(const MCVersion &parent) const
{
    // Presence decides, not content, and a value is taken whole: a child's asset index without a
    // digest doesn't borrow the parent's.
    const auto either = [&](auto field) { return this->*field ? this->*field : parent.*field; };
    return {
        .id = id,
        .type = either(&MCVersion::type),
        .mainClass = mainClass,
        .minecraftArguments = either(&MCVersion::minecraftArguments),
        .arguments = arguments || parent.arguments ? std::optional(mergedArguments(*this, parent)) : std::nullopt,
        .assetIndex = either(&MCVersion::assetIndex),
        .assets = either(&MCVersion::assets),
        .downloads = parent.downloads,
        .libraries = mergedLibraries(libraries, parent.libraries),
        .javaVersion = either(&MCVersion::javaVersion),
        .logging = either(&MCVersion::logging),
    };
}

MCVersion MCVersion::fromJson(const StrictJson &json)
{
    return {
        .id = json["id"].text(),
        .type = json["type"].optional(&StrictJson::text),
        .mainClass = json["mainClass"].text(),
        .inheritsFrom = json["inheritsFrom"].optional(&StrictJson::text),
        .minecraftArguments = json["minecraftArguments"].optional(&StrictJson::text),
        .arguments = json["arguments"].optional(argumentsFromJson),
        .assetIndex = json["assetIndex"].optional(fileFromJson),
        .assets = json["assets"].optional(&StrictJson::text),
        .downloads = json["downloads"].optional(downloadsFromJson),
        .libraries = json["libraries"].list(&MCLibrary::fromJson),
        .javaVersion = json["javaVersion"].optional(javaFromJson),
        .logging = json["logging"].optional(loggingFromJson),
    };
}
