/*
 * Lists the saved servers and passes renames and removals on to the store. Neither action touches
 * the rows, which follow only when the store emits serversChanged and reload() runs.
 */
#pragma once

#include "roblox/live/RobloxSwarmStore.h"
#include "views/theme/Rows.h"

// One row, as plain values that QML can read. The serverId is what it hands back to name the
// server.
struct SavedServerEntry {
    Q_GADGET
    Q_PROPERTY(QString serverId MEMBER serverId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString place MEMBER place)
    Q_PROPERTY(QString link MEMBER link)
    Q_PROPERTY(QUrl iconURL MEMBER iconURL)

public:
    QString serverId;
    QString name;
    QString place;
    QString link;
    QUrl iconURL;
};

/// The saved private servers, oldest first.
class SavedServersModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by RobloxAccountsViews")
    Q_PROPERTY(Rows *rows READ rows CONSTANT)

public:
    SavedServersModel(RobloxSwarmStore &swarms, QObject *parent);

    Rows *rows() { return &m_rows; }

    Q_INVOKABLE void rename(const QString &serverId, const QString &name)
    {
        // Text that isn't a valid id becomes the null id.
        m_swarms.renameServer(QUuid(serverId), name);
    }
    Q_INVOKABLE void remove(const QString &serverId) { m_swarms.removeServer(QUuid(serverId)); }

private:
    void reload();

    RobloxSwarmStore &m_swarms;
    RowModel<SavedServerEntry> m_rows{this};
};
