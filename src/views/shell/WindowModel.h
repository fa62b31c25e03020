#pragma once

#include "core/SaveFailures.h"
#include "views/shell/GameRow.h"
#include "views/theme/Rows.h"

/// The main window: which page it shows, and the games in its rail and its running indicator.
class WindowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ShellViews makes it")
    /// "__home", "__accounts", "__settings" or a game's id.
    Q_PROPERTY(QString selection MEMBER m_selection NOTIFY routeChanged)
    /// The label of the Roblox page's tab. It is kept here because the page is made afresh at each visit.
    Q_PROPERTY(QString robloxTab MEMBER m_robloxTab NOTIFY routeChanged)
    Q_PROPERTY(QStringList crumbs READ crumbs NOTIFY routeChanged)
    Q_PROPERTY(bool showsRoblox READ showsRoblox NOTIFY routeChanged)
    Q_PROPERTY(Rows *games READ games CONSTANT)
    Q_PROPERTY(QString runningNames READ runningNames NOTIFY runningChanged)
    /// What couldn't be saved since the alert was last dismissed, one line a file; empty for nothing.
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)

public:
    WindowModel(GameLibrary &library, SaveFailures &saveFailures, QObject *parent);

    const QString &selection() const { return m_selection; }
    QStringList crumbs() const;
    bool showsRoblox() const;
    Rows *games() { return &m_games; }
    QString runningNames() const;
    QString saveError() const { return m_saveErrors.join('\n'); }
    Q_INVOKABLE void dismissSaveError();

    Q_INVOKABLE void refresh() { m_library.refresh(); }
    Q_INVOKABLE void quitAll();

signals:
    void routeChanged();
    void runningChanged();
    void saveErrorChanged();

private:
    void update();
    QList<Game *> runningGames() const;

    GameLibrary &m_library;
    QString m_selection = "__home";
    QString m_robloxTab = "Home";
    RowModel<GameRow> m_games;
    QStringList m_saveErrors;
};
