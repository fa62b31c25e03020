/*
 * Mirrors the store's servers as rows: the whole list is built anew on each serversChanged, and
 * once at the start for what is already stored.
 */
#include "views/roblox/accounts/SavedServersModel.h"

#include "core/Stored.h"

SavedServersModel::SavedServersModel(RobloxSwarmStore &swarms, QObject *parent)
    : QObject(parent)
    , m_swarms(swarms)
{
    connect(&swarms, &RobloxSwarmStore::serversChanged, this, &SavedServersModel::reload);
    reload();
}

void SavedServersModel::reload()
{
    QList<SavedServerEntry> entries;
    for (const SavedServer &server : m_swarms.servers()) {
        // The id becomes text that rename() and remove() can read back. A server without an icon
        // gets an empty URL.
        entries.append({
            .serverId = Stored::uuidText(server.id),
            .name = server.name,
            .place = "Place " + QString::number(server.placeId),
            .link = server.link,
            .iconURL = server.iconURL.value_or(QUrl()),
        });
    }
    m_rows.setRows(entries);
}
