/*
 * Loads the details of one place a single time, started by the constructor, and serves the
 * pictures from them. Before the load ends, or if it finds nothing, picture() is empty and
 * showShot() does nothing. The link needs only the place id, so it works from the start.
 */
#include "views/roblox/game/GameDetailsModel.h"

#include "core/Observable.h"
#include "roblox/web/RobloxSite.h"
#include "views/theme/Clipboard.h"

GameDetailsModel::GameDetailsModel(const GamePageServices &services, qint64 placeId, QObject *parent)
    : QObject(parent)
    , m_uses(services)
    , m_placeId(placeId)
{
    detach(load(m_lifetime.token()));
}

QUrl GameDetailsModel::picture() const
{
    // With no screenshots the index 0 is out of range, so value() falls back to the icon, or to an
    // empty URL if there is none.
    return m_details ? m_details->thumbnails.value(m_shot, m_details->iconURL.value_or(QUrl())) : QUrl();
}

void GameDetailsModel::showShot(int index)
{
    // With 4 shots, -1 gives 3 and 4 gives 0. The index must not be below -count, or the result
    // would be negative; the check for zero protects the remainder.
    if (const int count = shotCount(); count > 0)
        publish(this, m_shot, (index + count) % count, &GameDetailsModel::shotChanged);
}

void GameDetailsModel::openSite() const
{
    m_uses.desktop.openURL(link());
}

void GameDetailsModel::copyLink() const
{
    Clipboard::copy(link());
}

Task<> GameDetailsModel::load(CancelToken cancel)
{
    m_details = co_await m_uses.web.games.details(m_placeId, cancel);
    if (m_details)
        m_summary = GameSummary::of(*m_details, m_uses.clock.now());
    // Reached without details too, so the page stops loading either way.
    m_loading = false;
    emit changed();
    // The picture comes from the details but is announced by shotChanged, so it needs this
    // although the index is the same.
    emit shotChanged();
}

QString GameDetailsModel::link() const
{
    return RobloxSite::gamePage(m_uses.web.endpoints, m_placeId).toString(QUrl::FullyEncoded);
}
