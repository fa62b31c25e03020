/*
 * Turns the fetched details of an experience into finished display text, with statsOf() supplying
 * the label and value pairs. The result is a snapshot: a relative date is worded against the `now`
 * passed in and does not age until of() is called again.
 */
#include "views/roblox/game/GameSummary.h"

#include "core/Text.h"
#include "views/theme/Format.h"

using namespace Qt::StringLiterals;

namespace {

// A description is long only above this limit: 300 characters are not long, 301 are. The text
// itself is passed on uncut.
constexpr int shortDescriptionLength = 300;

QVariantList statsOf(const RobloxGameDetails &details, const QDateTime &now)
{
    const auto stat = [](const char *label, const QString &value) {
        return QVariantMap{{"label", label}, {"value", value}};
    };
    const QString unknown = u"—"_s;
    return {stat("Active", Format::grouped(details.playing)),
            stat("Favorites", Format::grouped(details.favorites)),
            stat("Visits", Format::compact(details.visits)),
            stat("Server size", QString::number(details.maxPlayers)),
            stat("Genre", details.genre.value_or(unknown)),
            stat("Created", details.created ? Format::date(*details.created) : unknown),
            stat("Updated", details.updated ? Format::relative(*details.updated, now) : unknown)};
}

} // namespace

GameSummary GameSummary::of(const RobloxGameDetails &details, const QDateTime &now)
{
    // Tested for presence, not for size, so a rating of 0 still reads "0%".
    const auto rating = details.rating();
    return {.universeId = QString::number(details.universeId),
            .name = details.name,
            .creator = "By " + details.creator,
            .creatorVerified = details.creatorVerified,
            .rating = rating ? QString(QString::number(*rating) + '%') : QString(),
            .playing = Format::compact(details.playing) + " playing",
            .description = details.description,
            .longDescription = Text::characterCount(details.description) > shortDescriptionLength,
            .stats = statsOf(details, now)};
}
