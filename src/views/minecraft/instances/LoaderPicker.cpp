/*
 * Loads the versions of the chosen loader for the chosen game and settles which one counts.
 * setGame and setKind start loadLoaders, which clears the old result, signals, fetches and signals
 * again. The options, the version and the warning are derived from m_offers and m_failure, of
 * which at most one is set.
 */
#include "views/minecraft/instances/LoaderPicker.h"

#include "core/Observable.h"

using namespace Qt::StringLiterals;

namespace {

constexpr auto noLoader = "Vanilla";

} // namespace

LoaderPicker::LoaderPicker(MinecraftInstaller &installer, std::optional<MCInstance> stored)
    : m_installer(installer)
    , m_stored(std::move(stored))
{
    if (m_stored && m_stored->loader) {
        m_kind = m_stored->loader->kind;
        m_picked = m_stored->loader->version;
    }
}

void LoaderPicker::setGame(const QString &game)
{
    if (std::exchange(m_game, game) != game)
        detach(loadLoaders(m_loading.next()));
}

QStringList LoaderPicker::kinds()
{
    QStringList labels{noLoader};
    std::ranges::transform(MCLoader::allKinds, std::back_inserter(labels), MCLoader::label);
    return labels;
}

QString LoaderPicker::kind() const
{
    return m_kind ? MCLoader::label(*m_kind) : noLoader;
}

void LoaderPicker::setKind(const QString &label)
{
    if (label == kind() && !m_failure)
        return;
    const auto found = std::ranges::find(MCLoader::allKinds, label, MCLoader::label);
    m_kind = found == MCLoader::allKinds.end() ? std::nullopt : std::optional(*found);
    detach(loadLoaders(m_loading.next()));
}

QVariantList LoaderPicker::options() const
{
    QVariantList options;
    for (const Offer &offer : m_offers.value_or(QList<Offer>()))
        options << QVariantMap{{"value", offer.version}, {"label", offer.label}};
    if (m_failure && !version().isEmpty())
        options << version();
    return options;
}

QString LoaderPicker::version() const
{
    if (!m_offers)
        return storedVersion();
    // The pick comes before the stored version, and either counts only if offered. A pick that
    // isn't offered stays in m_picked, so it counts again after a switch to another game and back.
    for (const QString &wanted : {m_picked, storedVersion()}) {
        if (std::ranges::count(*m_offers, wanted, &Offer::version) > 0)
            return wanted;
    }
    // loadLoaders has put the preferred offers first, so this is the default; an empty list gives
    // an empty version.
    return m_offers->value(0).version;
}

void LoaderPicker::setVersion(const QString &version)
{
    publish(this, m_picked, version, &LoaderPicker::changed);
}

QString LoaderPicker::warning() const
{
    if (m_failure)
        return u"Couldn't load %1 versions: %2"_s.arg(kind(), *m_failure);
    return m_offers && m_offers->isEmpty() ? u"%1 doesn't support %2 yet."_s.arg(kind(), m_game) : QString();
}

std::optional<MCLoader> LoaderPicker::loader() const
{
    // The version may be empty here, so isComplete has to hold before the result is stored.
    return m_kind ? std::optional(MCLoader{*m_kind, version()}) : std::nullopt;
}

QString LoaderPicker::storedVersion() const
{
    // All of it must match: a stored version for 1.20.1 is left out while the game is 1.21, and
    // returns with 1.20.1. An empty m_kind equals no kind, so Vanilla never fits.
    const bool fits = m_stored && m_stored->loader && m_stored->loader->kind == m_kind && m_stored->versionId == m_game;
    return fits ? m_stored->loader->version : QString();
}

Task<> LoaderPicker::loadLoaders(CancelToken cancel)
{
    // Cleared before the first signal, so that the offers of another game or loader aren't shown
    // for this one.
    m_offers.reset();
    m_failure.reset();
    emit changed();
    if (!m_kind || m_game.isEmpty())
        co_return;
    try {
        m_offers = co_await fetch(cancel);
        // Preferred offers move to the front and both groups keep their order: 3 (beta), 2, 1
        // becomes 2, 1, 3 (beta).
        std::ranges::stable_partition(*m_offers, &Offer::isPreferred);
    } catch (const std::exception &error) {
        m_failure = errorText(error);
    }
    emit changed();
}

Task<QList<LoaderPicker::Offer>> LoaderPicker::fetch(CancelToken cancel)
{
    QList<Offer> offers;
    // Any kind but Fabric is asked of forgeVersions, so a further kind needs a branch of its own.
    if (m_kind == MCLoader::Kind::Fabric) {
        for (const auto &[version, stable] : co_await m_installer.fabricLoaders(m_game, cancel))
            offers.append({version, stable ? version : version + " (beta)", stable});
    } else {
        for (const auto &[version, recommended] : co_await m_installer.forgeVersions(m_game, cancel))
            offers.append({version, recommended ? version + " (recommended)" : version, recommended});
    }
    co_return offers;
}
