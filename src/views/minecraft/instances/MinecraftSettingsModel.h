/*
 * Lets QML read and write the Microsoft client ID, and open the web pages and the game folder from
 * the settings.
 */
#pragma once

#include "core/Endpoints.h"
#include "core/Settings.h"
#include "minecraft/meta/MinecraftPaths.h"
#include "platform/Desktop.h"

#include <QtQml/qqmlregistration.h>

class MinecraftSettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MinecraftViews makes it")
    Q_PROPERTY(QString clientID READ clientID WRITE setClientID NOTIFY changed)

public:
    MinecraftSettingsModel(Settings &settings, const Endpoints &endpoints, MinecraftPaths paths,
                           platform::Desktop &desktop, QObject *parent);

    /// As typed.
    QString clientID() const;
    void setClientID(const QString &id);

    Q_INVOKABLE void openAzurePortal();
    Q_INVOKABLE void openReviewForm();
    Q_INVOKABLE void openGameData() { m_desktop.openPath(m_paths.root()); }

signals:
    void changed();

private:
    // Held by reference like the endpoints and the desktop, so all three must outlive the model;
    // the paths are its own copy.
    Settings &m_settings;
    const Endpoints &m_endpoints;
    MinecraftPaths m_paths;
    platform::Desktop &m_desktop;
};
