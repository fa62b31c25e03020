/*
 * Builds and changes the in-memory world that the routes answer from: users, their sessions, and
 * games with their servers. Users and games sit in maps by id, so adding an id again replaces its
 * entry, and a helper that looks up an unknown one throws. Sessions are kept apart from users,
 * since several cookies may lead to the same user.
 */
#include "standins/roblox/RobloxState.h"

#include <QUuid>

namespace {

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

RobloxState::User &RobloxState::addUser(qint64 id, const QString &name, const QString &displayName)
{
    return users[id] = {
               .id = id, .name = name, .displayName = displayName.isEmpty() ? name : displayName, .cookie = signIn(id)};
}

QString RobloxState::signIn(qint64 userId)
{
    QString cookie = "_|stand-in-session|_" + newId().toUpper();
    sessions.insert(cookie, userId);
    return cookie;
}

void RobloxState::expire(qint64 userId)
{
    // The user's `cookie` field keeps its old text; a later `signIn` opens a fresh session.
    sessions.removeIf([&](const auto &session) { return session.value() == userId; });
}

void RobloxState::befriend(qint64 first, qint64 second)
{
    // `befriend(1, 2)` first drops 2's request to 1 and lists 2 as a friend of 1, then does the
    // same the other way round.
    for (const auto &pair : {std::pair(first, second), std::pair(second, first)}) {
        User &one = user(pair.first);
        one.requests.removeIf([&](const FriendRequest &request) { return request.from == pair.second; });
        if (!one.friends.contains(pair.second))
            one.friends.append(pair.second);
    }
}

void RobloxState::addFriendRequest(qint64 from, qint64 to)
{
    user(to).requests.append({.from = from});
}

void RobloxState::setInGame(qint64 userId, qint64 placeId, const std::optional<QString> &jobId)
{
    User &player = user(userId);
    player.presence = Presence::InGame;
    player.placeId = placeId;
    player.jobId = jobId;
}

RobloxState::Game &RobloxState::addGame(qint64 placeId, const QString &name, std::optional<qint64> universeId)
{
    return games[placeId] = {.placeId = placeId, .universeId = universeId.value_or(placeId + 1'000'000), .name = name};
}

const RobloxState::Game *RobloxState::rootPlace(qint64 universeId) const
{
    // The map runs in ascending place id, so the first match is the root.
    const auto found =
        std::ranges::find_if(games, [&](const auto &entry) { return entry.second.universeId == universeId; });
    return found == games.end() ? nullptr : &found->second;
}

QString RobloxState::addServer(qint64 placeId, int playing, const QString &jobId)
{
    QList<Server> &servers = game(placeId).servers;
    // The ping follows from the number of servers: 28 for the first, 65 for the second, 28 + 185 %
    // 160 = 53 for the sixth.
    servers.append(
        {.jobId = jobId.isEmpty() ? newId() : jobId, .playing = playing, .ping = 28 + int(servers.size()) * 37 % 160});
    return servers.last().jobId;
}

RobloxState::PrivateServer &RobloxState::addPrivateServer(qint64 placeId, const QString &name, qint64 owner)
{
    qint64 id = 880'001;
    // Counting across all games keeps ids distinct between them: 880001, then 880002 in whichever
    // game comes next.
    for (const auto &entry : games)
        id += entry.second.privateServers.size();
    return game(placeId).privateServers.emplaceBack(
        PrivateServer{.id = id,
                      .name = name,
                      .owner = owner,
                      .linkCode = "73914052866120947385016294" + QString::number(id),
                      .accessCode = newId(),
                      .jobId = newId()});
}
