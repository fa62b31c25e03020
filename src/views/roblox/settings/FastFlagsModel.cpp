/*
 * Turns the store's flags into text and rows for the editor, and hands edits back to the store.
 * Setters for flags write to the store alone; the page hears of it when the store's flagsChanged
 * runs refresh(), which rebuilds the visible names and emits changed(). The search text is held
 * here and not in the store, so setSearch() calls refresh() itself.
 */
#include "views/roblox/settings/FastFlagsModel.h"

#include "core/Text.h"
#include "views/theme/Clipboard.h"

namespace {

constexpr int fewestFlagsToSearch = 7;

QString chipValue(std::optional<qint64> preset)
{
    return preset ? QString::number(*preset) : QString();
}

} // namespace

FastFlagsModel::FastFlagsModel(FastFlagStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_visibleKeys([&store](const QString &name) { return store.flags().value(name); })
{
    connect(&store, &FastFlagStore::flagsChanged, this, &FastFlagsModel::refresh);
    // The connection reports later changes only, so the first fill is done by hand.
    refresh();
}

QString FastFlagsModel::fpsCap() const
{
    return chipValue(m_store.fpsCap());
}

void FastFlagsModel::setFpsCap(const QString &fps)
{
    m_store.setFpsCap(Text::integer(fps));
}

QString FastFlagsModel::msaa() const
{
    return chipValue(m_store.msaa());
}

void FastFlagsModel::setMsaa(const QString &samples)
{
    m_store.setMsaa(Text::integer(samples));
}

QString FastFlagsModel::textureQuality() const
{
    return chipValue(m_store.textureQuality());
}

void FastFlagsModel::setTextureQuality(const QString &quality)
{
    m_store.setTextureQuality(Text::integer(quality));
}

void FastFlagsModel::setSearch(const QString &search)
{
    m_search = search;
    refresh();
}

// count() covers the flags before filtering. With 7 flags the field shows; with 6 it shows only
// while a search is set.
bool FastFlagsModel::showsSearch() const
{
    // A search that still filters the list must stay within reach.
    return count() >= fewestFlagsToSearch || !m_search.isEmpty();
}

bool FastFlagsModel::canAdd(const QString &name)
{
    return !Text::withoutBlanks(name).isEmpty();
}

bool FastFlagsModel::importJSON(const QString &text)
{
    try {
        m_store.importJSON(text);
        // Reached only if the store threw nothing; an exception becomes false here, so none gets
        // out to QML.
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void FastFlagsModel::copyJSON() const
{
    Clipboard::copy(m_store.exportJSON());
}

void FastFlagsModel::refresh()
{
    const QStringList names = m_store.flags().keys();
    // The filter keeps names that contain the search anywhere, in either case: "fps" keeps
    // "TargetFps". Names are set even if they are the same as before, because that also reads
    // changed values again.
    m_visibleKeys.setNames(m_search.isEmpty() ? names : names.filter(m_search, Qt::CaseInsensitive));
    emit changed();
}
