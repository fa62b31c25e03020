#pragma once

#include "core/GameLibrary.h"
#include "nomanssky/NoMansSky.h"
#include "views/nomanssky/NMSRows.h"
#include "views/theme/GameInfo.h"
#include "views/theme/Rows.h"

/// The No Man's Sky page: the saves of one Steam profile, and all backups.
class NoMansSkyModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by NoMansSkyViews")
    Q_PROPERTY(GameInfo game READ game CONSTANT)
    Q_PROPERTY(bool installed READ installed NOTIFY stateChanged)
    Q_PROPERTY(bool running READ running NOTIFY stateChanged)
    Q_PROPERTY(Rows *saves READ saves CONSTANT)
    Q_PROPERTY(Rows *backups READ backups CONSTANT)
    Q_PROPERTY(QString tab MEMBER m_tab WRITE setTab NOTIFY reloaded)
    /// A folder, and the folders to choose from as entries with `value` and `label`.
    Q_PROPERTY(QString profile MEMBER m_profile WRITE setProfile NOTIFY reloaded)
    Q_PROPERTY(QVariantList profiles MEMBER m_profiles NOTIFY reloaded)
    Q_PROPERTY(QString saveRoot READ saveRoot NOTIFY reloaded)
    Q_PROPERTY(int slotCount MEMBER m_slotCount NOTIFY reloaded)
    Q_PROPERTY(QString message MEMBER m_message NOTIFY messageChanged)

public:
    struct Dependencies {
        NoMansSky &game;
        GameLibrary &library;
        const NMSPaths &paths;
        NMSBackups &backups;
        platform::Desktop &desktop;
        Clock &clock;
    };

    NoMansSkyModel(const Dependencies &services, QObject *parent);

    GameInfo game() const { return m_game; }
    bool installed() const { return m_services.library.state(m_game.gameId).installed; }
    bool running() const { return m_services.library.state(m_game.gameId).running; }
    Rows *saves() { return &m_saves; }
    Rows *backups() { return &m_backups; }
    QString saveRoot() const { return m_services.paths.saveRoot(); }
    void setTab(const QString &tab);
    void setProfile(const QString &profile);

    Q_INVOKABLE void play() { m_services.library.play(m_services.game); }
    Q_INVOKABLE void quit() { m_services.game.terminate(); }
    Q_INVOKABLE void showSavesFolder();
    Q_INVOKABLE void showBackupsFolder();
    Q_INVOKABLE void backUp(const QString &file);
    Q_INVOKABLE void restore(const QString &dir);

signals:
    void stateChanged();
    void reloaded();
    void messageChanged();

private:
    Task<> runBackUp(NMSSlot save, CancelToken cancel);
    Task<> runRestore(NMSBackups::Entry backup, CancelToken cancel);
    void tell(const QString &message);
    void reload();

    Dependencies m_services;
    GameInfo m_game;
    QString m_tab = "Saves";
    QString m_profile;
    QVariantList m_profiles;
    int m_slotCount = 0;
    QString m_message;
    RowModel<NMSSaveRow> m_saves{this};
    RowModel<NMSBackupRow> m_backups{this};
    CancelSource m_lifetime;
};
