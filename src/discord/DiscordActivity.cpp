/*
 * Turns the state of the running games into the JSON of a Discord activity. The functions keep no
 * state: a caller makes the line with activityLine(), then passes it to launcher(), or to roblox()
 * along with the array from buttons().
 */
#include "discord/DiscordActivity.h"

#include "core/Stored.h"
#include "core/Text.h"
#include "roblox/web/RobloxSite.h"

using namespace Qt::StringLiterals;

namespace {

const QString logoImage = "oryn";
const QString logoText = "Oryn";

QString andMore(qsizetype count)
{
    return count > 0 ? u" +%1"_s.arg(count) : QString();
}

} // namespace

DiscordActivity::Game DiscordActivity::Game::of(const RobloxSession &visit)
{
    // A code counts only together with the place id of its own pair; a link code beside an access
    // place id doesn't make the visit private.
    const bool isPrivate = (visit.linkPlaceId && visit.linkCode) || (visit.accessPlaceId && visit.accessCode);
    return {.placeId = visit.placeId, .jobId = visit.jobId, .privateServer = isPrivate};
}

QString DiscordActivity::activityLine(const QStringList &names, int limit)
{
    if (names.isEmpty())
        return "In the launcher";
    const QString first = "Playing " + names[0];
    if (names.size() > 1) {
        // For Roblox, Chess and Golf this gives "Playing Roblox & Chess +1", 25 characters. At a
        // limit of 24 the result is "Playing Roblox +2", since the second name then joins the
        // count.
        if (const QString both = first + " & " + names[1] + andMore(names.size() - 2);
            Text::characterCount(both) <= limit)
            return both;
    }
    return first + andMore(names.size() - 1);
}

QJsonObject DiscordActivity::launcher(const QString &stateLine, const QDateTime &since)
{
    return {
        {"details", "Oryn Launcher"},
        {"state", stateLine},
        {"timestamps", QJsonObject{{"start", since.toMSecsSinceEpoch()}}},
        {"assets", QJsonObject{{"large_image", logoImage}, {"large_text", logoText}}},
    };
}

QJsonObject DiscordActivity::roblox(const QString &stateLine, const QDateTime &since, const Experience &experience,
                                    const QJsonArray &buttons)
{
    // Details, state and start time stay as the launcher has them. The assets are replaced whole,
    // which moves the logo to the small image; without an experience icon it is the large one too.
    QJsonObject activity = launcher(stateLine, since);
    activity["assets"] = QJsonObject{
        {"large_image", experience.icon ? Stored::urlText(*experience.icon) : logoImage},
        {"large_text", experience.title()},
        {"small_image", logoImage},
        {"small_text", logoText},
    };
    activity["buttons"] = buttons;
    return activity;
}

QJsonArray DiscordActivity::buttons(const Game &game, bool showJoin, const Endpoints &endpoints)
{
    const auto button = [](const char *label, const QUrl &url) {
        return QJsonObject{{"label", label}, {"url", url.toString(QUrl::FullyEncoded)}};
    };
    QJsonArray buttons{button("See game page", RobloxSite::gamePage(endpoints, game.placeId))};
    // Without a job id there is no particular server to link to, so the game page button stands
    // alone.
    if (showJoin && !game.privateServer && game.jobId)
        buttons.append(button("Join server", RobloxSite::joinPage(endpoints, game.placeId, *game.jobId)));
    return buttons;
}
