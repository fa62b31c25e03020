/*
 * Lists the public servers of a place page by page through load(), which either replaces the rows
 * or appends to them. m_next holds the cursor of the following page and belongs to the current
 * sort order, so setSort() drops it before reloading. A failed request leaves the rows and the
 * cursor alone, which lets loadMore() ask for the same page again.
 */
#include "views/roblox/game/PublicServersModel.h"

#include "roblox/web/RobloxSite.h"
#include "views/roblox/game/ServerRules.h"
#include "views/theme/Clipboard.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype shownJobIdLength = 8;

} // namespace

PublicServerEntry PublicServerEntry::of(const RobloxServer &server)
{
    // With 13 players on 12 places, freePlaces is -1, full is true and fill is cut to 1. With a
    // size of 0 the divisor becomes 1, which avoids a division by zero.
    return {.jobId = server.id,
            .shortId = server.id.left(shownJobIdLength) + "…",
            .players = ServerRules::playersText(server.playing, server.maxPlayers),
            .freePlaces = server.maxPlayers - server.playing,
            .full = ServerRules::isFull(server.playing, server.maxPlayers),
            .fill = std::clamp(double(server.playing) / double(std::max<qint64>(server.maxPlayers, 1)), 0.0, 1.0),
            .ping = server.ping ? u"%1 ms"_s.arg(*server.ping) : QString(),
            .fps = server.fps ? u"%1 fps"_s.arg(std::llround(*server.fps)) : QString()};
}

PublicServersModel::PublicServersModel(const GamePageServices &services, qint64 placeId, QObject *parent)
    : QObject(parent)
    , m_web(services.web)
    , m_placeId(placeId)
{
    reload();
}

QStringList PublicServersModel::sorts()
{
    QStringList labels;
    std::ranges::transform(RobloxGameAPI::allServerSorts, std::back_inserter(labels), RobloxGameAPI::label);
    return labels;
}

void PublicServersModel::setSort(const QString &label)
{
    // Labels are matched by their text. An unknown label, or that of the current order, causes no
    // request.
    const auto *sort = std::ranges::find(RobloxGameAPI::allServerSorts, label, RobloxGameAPI::label);
    if (sort == RobloxGameAPI::allServerSorts.end() || *sort == m_sort)
        return;
    m_sort = *sort;
    // A cursor is good only for the order that it came from.
    m_next.reset();
    reload();
}

void PublicServersModel::reload()
{
    detach(load(std::nullopt, m_load.next()));
}

void PublicServersModel::loadMore()
{
    // Ignored while a load is running or when no further page is known, so repeated calls while
    // scrolling do not fetch a page twice.
    if (m_next && !m_loading)
        detach(load(m_next, m_load.next()));
}

void PublicServersModel::copyInviteLink(const QString &jobId) const
{
    Clipboard::copy(RobloxSite::joinPage(m_web.endpoints, m_placeId, jobId).toString(QUrl::FullyEncoded));
}

Task<> PublicServersModel::load(std::optional<QString> cursor, CancelToken cancel)
{
    m_loading = true;
    emit changed();
    try {
        const RobloxGameAPI::ServerPage page = co_await m_web.games.servers(m_placeId, m_sort, cursor, cancel);
        // The rows so far are copied first and the new page is added to the copy; without a cursor
        // the list starts empty.
        QList<PublicServerEntry> entries = cursor ? m_rows.rows() : QList<PublicServerEntry>();
        // Servers change places between two requests, as players come and go.
        for (const RobloxServer &server : page.servers) {
            // Skips a job id that is already listed. If 10 servers are shown and a page of 10
            // repeats 2 of them, the list grows to 18, and the older entries keep their figures.
            if (std::ranges::count(entries, server.id, &PublicServerEntry::jobId) == 0)
                entries << PublicServerEntry::of(server);
        }
        m_rows.setRows(entries);
        m_next = page.next;
        m_error.clear();
    } catch (const std::exception &error) {
        m_error = ServerRules::isRateLimited(error) ? ServerRules::rateLimitedText : "Couldn't load servers.";
    }
    m_loading = false;
    emit changed();
}
