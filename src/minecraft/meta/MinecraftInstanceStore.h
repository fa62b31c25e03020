#pragma once

#include "core/Clock.h"
#include "core/DataFile.h"
#include "minecraft/meta/MCInstance.h"
#include "minecraft/meta/MinecraftPaths.h"
#include "minecraft/meta/MinecraftProcesses.h"
#include "platform/Desktop.h"

#include <QObject>

/// The user's instances. Every change is saved at once.
class MinecraftInstanceStore : public QObject {
    Q_OBJECT

public:
    /// `games` are the running ones, whose instances must stay.
    MinecraftInstanceStore(MinecraftPaths paths, Clock &clock, platform::Desktop &desktop,
                           const MinecraftProcesses &games, SaveFailures *failures = nullptr);

    const MinecraftPaths &paths() const { return m_paths; }

    /// In the order they were added.
    const QList<MCInstance> &instances() const { return m_instances; }
    /// The most recently played or created first.
    QList<MCInstance> sorted() const;
    std::optional<MCInstance> instance(const QUuid &id) const;

    MCInstance add(const QString &name, const QString &versionId);
    void update(const MCInstance &instance);
    /// Changes the instance as it is stored now, if it still is.
    void edit(const QUuid &id, const std::function<void(MCInstance &)> &change);
    /// Moves the instance's folder to the Trash. Throws `Error` when that fails or a game of the instance runs, and
    /// then keeps the instance.
    void remove(const QUuid &id);

signals:
    void changed();

private:
    void save(QList<MCInstance> instances);

    MinecraftPaths m_paths;
    Clock &m_clock;
    platform::Desktop &m_desktop;
    const MinecraftProcesses &m_games;
    DataFile m_file;
    QList<MCInstance> m_instances;
};
