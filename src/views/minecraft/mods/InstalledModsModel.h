#pragma once

#include "minecraft/mods/MinecraftMods.h"
#include "views/theme/Rows.h"

struct InstalledModEntry {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QUrl icon MEMBER icon)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(bool hasUpdate MEMBER hasUpdate)
    Q_PROPERTY(QString updateVersion MEMBER updateVersion)
    Q_PROPERTY(bool busy MEMBER busy)

public:
    /// The file name, so that a row outlives its switch being flipped; the name on disk for a jar's disabled twin.
    QString key;
    QString title;
    QString subtitle;
    QUrl icon;
    bool enabled = true;
    bool hasUpdate = false;
    QString updateVersion;
    bool busy = false;
};

/// The selected instance's mods. What its buttons start runs on when the page is left.
class InstalledModsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MinecraftModsViews makes it")
    Q_PROPERTY(Rows *rows READ rows CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool checkingUpdates READ checkingUpdates NOTIFY changed)
    Q_PROPERTY(int updateCount READ updateCount NOTIFY changed)

public:
    InstalledModsModel(MinecraftInstanceStore &store, MinecraftMods &mods, platform::Desktop &desktop, QObject *parent);

    Rows *rows() { return &m_rows; }
    bool loading() const { return m_mods.loading(); }
    bool checkingUpdates() const { return m_mods.checkingUpdates(); }
    int updateCount() const { return int(m_mods.updates().size()); }

    Q_INVOKABLE void reload() { detach(m_mods.reload()); }
    Q_INVOKABLE void checkUpdates() { detach(m_mods.checkUpdates()); }
    Q_INVOKABLE void updateAll() { detach(m_mods.updateAll()); }
    Q_INVOKABLE void openFolder();

    Q_INVOKABLE void update(const QString &key);
    Q_INVOKABLE void setEnabled(const QString &key, bool on);
    Q_INVOKABLE void remove(const QString &key);

signals:
    void changed();

private:
    void refresh();

    MinecraftInstanceStore &m_store;
    MinecraftMods &m_mods;
    platform::Desktop &m_desktop;
    RowModel<InstalledModEntry> m_rows;
    QHash<QString, MCInstalledMod> m_byKey;
};
