/*
 * Gives the settings page its properties and actions. The Discord values are read through from the
 * service at each access, whereas the export's flag and error text are kept here and changed by
 * the export coroutine.
 */
#pragma once

#include "discord/DiscordPresence.h"
#include "views/shell/ShellServices.h"

#include <QtQml/qqmlregistration.h>

/// The launcher-wide settings page.
class OrynSettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ShellViews makes it")
    Q_PROPERTY(bool discordEnabled READ discordEnabled WRITE setDiscordEnabled NOTIFY discordChanged)
    Q_PROPERTY(bool discordConnected READ discordConnected NOTIFY discordChanged)
    Q_PROPERTY(QString discordStatus READ discordStatus NOTIFY discordChanged)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString system READ system CONSTANT)
    Q_PROPERTY(bool exporting MEMBER m_exporting NOTIFY exportChanged)
    Q_PROPERTY(QString exportError MEMBER m_exportError NOTIFY exportChanged)

public:
    OrynSettingsModel(const ShellServices &services, QObject *parent);

    bool discordEnabled() const { return m_services.discord.enabled(); }
    // Emits nothing itself; the page learns of the change from the service's own signals, which
    // the constructor forwards.
    void setDiscordEnabled(bool enabled) { m_services.discord.setEnabled(enabled); }
    bool discordConnected() const { return m_services.discord.connected(); }
    QString discordStatus() const { return m_services.discord.statusText(); }
    QString version() const;
    // Also goes into the exported diagnostics, so the page and the report describe the system
    // alike.
    QString system() const { return m_services.system.description; }

    Q_INVOKABLE void openDataFolder();
    Q_INVOKABLE QUrl suggestedExportFile() const;
    Q_INVOKABLE void exportDiagnostics(const QUrl &file);

signals:
    void discordChanged();
    void exportChanged();

private:
    Task<> runExport(QString path, CancelToken cancel);

    // Holds references, so the services must outlive the model.
    ShellServices m_services;
    // Read by QML and also the guard that keeps exports from overlapping.
    bool m_exporting = false;
    QString m_exportError;
    // Source of the token that an export gets: one for the whole model, not one for each export.
    CancelSource m_lifetime;
};
