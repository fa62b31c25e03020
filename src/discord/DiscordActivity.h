#pragma once

#include "core/Endpoints.h"
#include "roblox/web/RobloxSession.h"

#include <QDateTime>
#include <QJsonObject>
#include <optional>

/// What a Discord profile can be made to show.
namespace DiscordActivity {

/// Where the main account is playing.
struct Game {
    qint64 placeId = 0;
    std::optional<QString> jobId;
    bool privateServer = false;

    static Game of(const RobloxSession &visit);

    bool operator==(const Game &) const = default;
};

struct Experience {
    std::optional<QString> name;
    std::optional<QUrl> icon;

    QString title() const { return name.value_or("a Roblox game"); }
};

/// The running games in one line. Two are named if that takes at most `limit` characters; the rest are counted.
QString activityLine(const QStringList &names, int limit);

QJsonObject launcher(const QString &stateLine, const QDateTime &since);
QJsonObject roblox(const QString &stateLine, const QDateTime &since, const Experience &experience,
                   const QJsonArray &buttons);
/// The join button is only ever offered for a known public server.
QJsonArray buttons(const Game &game, bool showJoin, const Endpoints &endpoints);

} // namespace DiscordActivity
