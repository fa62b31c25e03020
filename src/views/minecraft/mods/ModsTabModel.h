#pragma once

#include "minecraft/launch/MinecraftLauncher.h"
#include "minecraft/mods/MinecraftMods.h"

#include <QtQml/qqmlregistration.h>

/// Which modded instance the Mods tab shows. It starts on the most recent one.
class ModsTabModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MinecraftModsViews makes it")
    Q_PROPERTY(QVariantList instances READ instances NOTIFY instancesChanged)
    Q_PROPERTY(bool hasInstances READ hasInstances NOTIFY instancesChanged)
    Q_PROPERTY(QString selected READ selected WRITE select NOTIFY changed)
    Q_PROPERTY(bool selectedExists READ selectedExists NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(int installedCount READ installedCount NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    ModsTabModel(MinecraftInstanceStore &store, MinecraftLauncher &launcher, MinecraftMods &mods, QObject *parent);

    /// The picker's options.
    QVariantList instances() const;
    bool hasInstances() const { return !modded().isEmpty(); }
    QString selected() const;
    void select(const QString &id);
    bool selectedExists() const;
    bool running() const;
    int installedCount() const { return int(m_mods.mods().size()); }
    QString error() const { return m_mods.errorMessage().value_or(QString()); }
    Q_INVOKABLE void clearError() { m_mods.clearError(); }

signals:
    void instancesChanged();
    void changed();

private:
    QList<MCInstance> modded() const;

    MinecraftInstanceStore &m_store;
    MinecraftLauncher &m_launcher;
    MinecraftMods &m_mods;
};
