#pragma once

#include "platform/Desktop.h"
#include "roblox/client/RobloxApp.h"
#include "views/roblox/settings/ModChanges.h"
#include "views/roblox/settings/RowWindow.h"

/// The mods page: the files of the Modifications folder and the number of those applied, as last read.
class ModsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RobloxSettingsViews makes it")
    Q_PROPERTY(RowWindow *mods READ mods CONSTANT)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(int applied READ applied NOTIFY changed)
    Q_PROPERTY(bool applying READ applying NOTIFY changed)
    Q_PROPERTY(bool removing READ removing NOTIFY changed)

public:
    ModsModel(const RobloxApp &app, ModChanges &changes, platform::Desktop &desktop, QObject *parent);

    /// Relative paths, each with the symbol of its kind as the detail.
    RowWindow *mods() { return &m_mods; }
    bool loaded() const { return m_loaded; }
    int applied() const { return m_applied; }
    bool applying() const { return m_changes.running() == ModChanges::Change::Apply; }
    bool removing() const { return m_changes.running() == ModChanges::Change::Remove; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void apply() { m_changes.start(ModChanges::Change::Apply); }
    Q_INVOKABLE void remove() { m_changes.start(ModChanges::Change::Remove); }
    Q_INVOKABLE void openFolder();
    Q_INVOKABLE void browseResources();

signals:
    void changed();

private:
    Task<> load(CancelToken cancel);

    const RobloxApp &m_app;
    ModChanges &m_changes;
    platform::Desktop &m_desktop;
    RowWindow m_mods;
    bool m_loaded = false;
    int m_applied = 0;
    Latest m_load;
};
