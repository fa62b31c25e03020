#pragma once

#include "minecraft/meta/Minecraft.h"
#include "views/minecraft/mods/InstalledModsModel.h"
#include "views/minecraft/mods/ModBrowserModel.h"
#include "views/minecraft/mods/ModsTabModel.h"

/// Makes the view-models of the Mods tab. Each belongs to the `owner` it is made for.
class MinecraftModsViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppViews owns the factory")
    Q_PROPERTY(QColor accent READ accent CONSTANT)

public:
    struct Dependencies {
        MinecraftInstanceStore &store;
        MinecraftLauncher &launcher;
        MinecraftMods &mods;
        Modrinth &modrinth;
        platform::Desktop &desktop;
        Clock &clock;
    };

    explicit MinecraftModsViews(const Dependencies &services);

    QColor accent() const { return minecraftAccent; }

    Q_INVOKABLE ModsTabModel *tab(QObject *owner) const;
    Q_INVOKABLE InstalledModsModel *installed(QObject *owner) const;
    Q_INVOKABLE ModBrowserModel *browser(QObject *owner) const;

private:
    Dependencies m_services;
};
