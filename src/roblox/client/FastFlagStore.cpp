/*
 * Holds the user's engine flags, keeps them in a data file and writes the file that a starting
 * client reads. Changes to the flags work on a copy that goes through `store`. The presets, such
 * as the FPS cap or shadows, have no state of their own and read and write ordinary flags. `apply`
 * layers the user's flags, the alt profile and the version lock, and a later layer wins.
 */
#include "roblox/client/FastFlagStore.h"

#include "core/Files.h"
#include "core/Observable.h"
#include "core/Text.h"
#include "roblox/web/LauncherError.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The names under which the settings are saved: with a changed one, the stored value would no
// longer be found and the default would return.
constexpr char lockVersionKey[] = "lockRobloxVersion";
constexpr char lowGraphicsKey[] = "lowGraphicsAlts";
constexpr char altFPSKey[] = "altFPS";

constexpr char fpsFlag[] = "DFIntTaskSchedulerTargetFps";
constexpr char msaaFlag[] = "FIntDebugForceMSAASamples";
constexpr char textureOverrideFlag[] = "DFFlagTextureQualityOverrideEnabled";
constexpr char textureQualityFlag[] = "DFIntTextureQualityOverride";
constexpr char shadowFlag[] = "FIntRenderShadowIntensity";
// These flags act as one preset: `noGrass`, `setNoGrass` and `altProfile` treat them together.
constexpr std::array grassKeys{"FIntFRMMinGrassDistance", "FIntFRMMaxGrassDistance", "FIntRenderGrassDetailStrands"};

QJsonObject toJson(const FastFlagStore::Flags &flags)
{
    QJsonObject object;
    for (const auto &[name, value] : flags.asKeyValueRange())
        object.insert(name, value);
    return object;
}

// Gives the spelling in which flags are kept: true becomes True, 60 becomes 60, and 1.5 is written
// as [1.5] and loses its brackets.
QString flagText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isBool())
        return value.toBool() ? "True" : "False";
    if (const auto whole = LenientJson(value).integer())
        return QString::number(*whole);
    // Qt writes only lists and objects, so the value goes into a list whose brackets are cut off again.
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1));
}

// A missing number stays missing, which makes `set` remove the flag.
std::optional<QString> decimal(std::optional<qint64> number)
{
    return number ? std::optional(QString::number(*number)) : std::nullopt;
}

std::optional<QString> onlyIf(bool condition, const QString &value)
{
    return condition ? std::optional(value) : std::nullopt;
}

} // namespace

// `m_flags` is loaded from `m_file`, so `m_file` must stay declared before it. Unset settings
// start as locked, low graphics and 30 FPS.
FastFlagStore::FastFlagStore(const RobloxPaths &paths, Settings &settings)
    : m_paths(paths)
    , m_settings(settings)
    , m_file(paths.support() + "/fastflags.json", DataFile::Style::Compact, &settings.failures())
    , m_flags(m_file.load([](const StrictJson &json) { return json.map(&StrictJson::text); }).value_or(Flags()))
    , m_lockVersion(settings.flag(lockVersionKey, true))
    , m_lowGraphicsAlts(settings.flag(lowGraphicsKey, true))
    , m_altFPS(settings.integer(altFPSKey, 30))
{
}

void FastFlagStore::set(const QString &name, const std::optional<QString> &value)
{
    const QString trimmed = Text::withoutBlanks(name);
    if (trimmed.isEmpty())
        return;
    // An imported name keeps its blanks, and must be removable all the same.
    setExactly(!value && m_flags.contains(name) ? name : trimmed, value);
}

void FastFlagStore::setExactly(const QString &name, const std::optional<QString> &value)
{
    Flags flags = m_flags;
    if (value)
        flags.insert(name, *value);
    else
        flags.remove(name);
    store(flags);
}

void FastFlagStore::clear()
{
    store({});
}

qsizetype FastFlagStore::importJSON(const QString &text)
{
    const QJsonValue json = StrictJson::parse(text.toUtf8()).value();
    if (!json.isObject())
        throw Error("The flags must be one JSON object of names and values.");
    const QJsonObject imported = json.toObject();
    Flags flags = m_flags;
    // A pasted value replaces the one already there, and names go in untrimmed. The returned count
    // includes pairs that change nothing.
    for (auto pair = imported.begin(); pair != imported.end(); ++pair)
        flags.insert(pair.key(), flagText(pair.value()));
    store(flags);
    return imported.size();
}

QString FastFlagStore::exportJSON() const
{
    return QString::fromUtf8(QJsonDocument(toJson(m_flags)).toJson());
}

void FastFlagStore::store(Flags flags)
{
    // Saving comes first: if it throws, `m_flags` is unchanged and no signal goes out.
    m_file.save(toJson(flags));
    publish(this, m_flags, std::move(flags), &FastFlagStore::flagsChanged);
}

void FastFlagStore::setLockVersion(bool on)
{
    m_settings.set(lockVersionKey, on);
    publish(this, m_lockVersion, on, &FastFlagStore::settingsChanged);
}

void FastFlagStore::setLowGraphicsAlts(bool on)
{
    m_settings.set(lowGraphicsKey, on);
    publish(this, m_lowGraphicsAlts, on, &FastFlagStore::settingsChanged);
}

void FastFlagStore::setAltFPS(int fps)
{
    m_settings.set(altFPSKey, fps);
    publish(this, m_altFPS, fps, &FastFlagStore::settingsChanged);
}

FastFlagStore::Flags FastFlagStore::altProfile() const
{
    // Switching low graphics off drops the whole profile, the alts' FPS cap included.
    if (!m_lowGraphicsAlts)
        return {};
    Flags profile{
        {"DFIntDebugFRMQualityLevelOverride", "1"},
        {msaaFlag, "0"},
        {textureOverrideFlag, "True"},
        {textureQualityFlag, "0"},
        {shadowFlag, "0"},
        {"FFlagDisablePostFx", "True"},
        {"DFFlagDisableDPIScale", "True"},
    };
    for (const char *name : grassKeys)
        profile.insert(name, "0");
    // At 0 or below no cap is added here, but one among the user's own flags still reaches the
    // alt.
    if (m_altFPS > 0)
        profile.insert(fpsFlag, QString::number(m_altFPS));
    return profile;
}

void FastFlagStore::apply(bool forAlt) const
{
    const auto app = m_paths.app();
    if (!app)
        throw LauncherError(LauncherError::Kind::RobloxMissing);

    Flags flags = m_flags;
    // Replaces the values of names that both maps hold: with a user cap of 144 and `m_altFPS` at
    // 30, the alt gets 30.
    if (forAlt)
        flags.insert(altProfile());
    if (m_lockVersion)
        flags.insert({{"FFlagDebugMacDisableUpdates", "True"}, {"DFFlagDebugMacDisableUpdates", "True"}});

    const QString folder = *app + "/Contents/MacOS/ClientSettings";
    const QString file = folder + "/ClientAppSettings.json";
    // With no flags and no file there is nothing to do. An existing file is still rewritten, as an
    // empty object, or the flags of an earlier call would stay in force.
    if (flags.isEmpty() && !Files::exists(file))
        return;
    try {
        Files::makeFolder(folder);
        Files::replace(file, QJsonDocument(toJson(flags)).toJson());
    } catch (const FileError &) {
        std::rethrow_exception(LauncherError::map(std::current_exception()));
    }
}

std::optional<qint64> FastFlagStore::fpsCap() const
{
    return Text::integer(m_flags.value(fpsFlag));
}

void FastFlagStore::setFpsCap(std::optional<qint64> fps)
{
    set(fpsFlag, decimal(fps));
}

std::optional<qint64> FastFlagStore::msaa() const
{
    return Text::integer(m_flags.value(msaaFlag));
}

void FastFlagStore::setMsaa(std::optional<qint64> samples)
{
    set(msaaFlag, decimal(samples));
}

std::optional<qint64> FastFlagStore::textureQuality() const
{
    return Text::integer(m_flags.value(textureQualityFlag));
}

// Sets or removes the override switch and the quality as a pair. These are two calls of `set`, so
// the flags are saved in between with only the first one changed.
void FastFlagStore::setTextureQuality(std::optional<qint64> quality)
{
    set(textureOverrideFlag, onlyIf(quality.has_value(), "True"));
    set(textureQualityFlag, decimal(quality));
}

// Only the exact text "0" counts as off; any other intensity, or none, reads as false.
bool FastFlagStore::noShadows() const
{
    return m_flags.value(shadowFlag) == "0";
}

// Turning the preset off removes the flag, so an intensity that the user had set before isn't
// restored.
void FastFlagStore::setNoShadows(bool on)
{
    set(shadowFlag, onlyIf(on, "0"));
}

bool FastFlagStore::noGrass() const
{
    // True only when all the grass flags are "0"; a single one that is missing or different makes
    // it false.
    return std::ranges::all_of(grassKeys, [this](const char *name) { return m_flags.value(name) == "0"; });
}

void FastFlagStore::setNoGrass(bool on)
{
    // Each name is stored by its own call, so `noGrass` turns true only after the last one.
    for (const char *name : grassKeys)
        set(name, onlyIf(on, "0"));
}
