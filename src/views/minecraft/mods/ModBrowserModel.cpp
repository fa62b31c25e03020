#include "views/minecraft/mods/ModBrowserModel.h"

#include "views/theme/Format.h"

using namespace Qt::StringLiterals;

namespace {

constexpr auto typingPause = 350ms;

} // namespace

ModBrowserModel::ModBrowserModel(MinecraftMods &mods, Modrinth &modrinth, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_mods(mods)
    , m_modrinth(modrinth)
    , m_clock(clock)
{
    connect(&mods, &MinecraftMods::changed, this, &ModBrowserModel::followManager);
    followManager();
}

void ModBrowserModel::setQuery(const QString &query)
{
    if (std::exchange(m_query, query) != query)
        detach(searchAfresh(m_search.next()));
}

QString ModBrowserModel::placeholder() const
{
    const QString loader = m_instance.loader ? MCLoader::label(m_instance.loader->kind) : QString();
    return u"Search %1 mods for %2"_s.arg(loader, m_instance.versionId);
}

void ModBrowserModel::loadMore()
{
    if (!m_loading)
        detach(fetch(m_shown, m_received, m_search.next()));
}

void ModBrowserModel::install(const QString &projectId)
{
    const auto hit = std::ranges::find(m_hits, projectId, &ModrinthHit::projectId);
    if (hit != m_hits.end())
        detach(m_mods.install({.id = hit->projectId, .title = hit->title, .iconURL = hit->iconURL}));
}

void ModBrowserModel::retry()
{
    detach(fetch(wanted(), 0, m_search.next()));
}

ModBrowserModel::Search ModBrowserModel::wanted() const
{
    return {m_query, modTarget(m_instance).value_or(ModTarget{m_instance.versionId, "fabric"})};
}

void ModBrowserModel::followManager()
{
    if (const auto instance = m_mods.selected(); instance && instance->id != m_instance.id) {
        m_instance = *instance;
        detach(searchAfresh(m_search.next()));
    }
    refresh();
}

Task<> ModBrowserModel::searchAfresh(CancelToken cancel)
{
    // Busy from the keystroke on, so that no page of the old search can be asked for and arrive late.
    m_loading = true;
    emit changed();
    if (!m_query.isEmpty())
        co_await m_clock.sleep(typingPause, cancel);
    co_await fetch(wanted(), 0, cancel);
}

Task<> ModBrowserModel::fetch(Search search, qsizetype offset, CancelToken cancel)
{
    m_loading = true;
    emit changed();
    try {
        const ModrinthSearchResult page = co_await m_modrinth.search(search.query, search.target, offset, cancel);
        if (offset == 0)
            m_hits.clear();
        for (const ModrinthHit &hit : page.hits) {
            if (std::ranges::count(m_hits, hit.projectId, &ModrinthHit::projectId) == 0)
                m_hits << hit;
        }
        m_shown = search;
        m_received = offset + page.hits.size();
        m_total = page.totalHits;
        m_failed.clear();
    } catch (const std::exception &error) {
        m_failed = errorText(error);
        // What another search found is no answer to this one.
        if (search != m_shown) {
            m_hits.clear();
            m_shown = search;
            m_received = m_total = 0;
        }
    }
    m_loading = false;
    refresh();
}

void ModBrowserModel::refresh()
{
    const QSet<QString> installed = m_mods.installedProjects();
    const QSet<QString> busy = m_mods.busy();
    QList<HitEntry> entries;
    for (const ModrinthHit &hit : std::as_const(m_hits)) {
        entries.append({.projectId = hit.projectId,
                        .title = hit.title,
                        .author = hit.author,
                        .description = hit.description,
                        .downloads = Format::compact(hit.downloads),
                        .icon = hit.iconURL.value_or(QUrl()),
                        .installed = installed.contains(hit.projectId),
                        .busy = busy.contains(hit.projectId)});
    }
    m_rows.setRows(entries);
    emit changed();
}
