#pragma once

#include "platform/Wording.h"
#include "views/roblox/home/RobloxPageServices.h"
#include "views/theme/GameInfo.h"

/// The frame around every Roblox page: the header, and the alert for whatever the launcher reports.
class RobloxSectionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by RobloxViews")
    Q_PROPERTY(GameInfo game MEMBER m_game NOTIFY appChanged)
    Q_PROPERTY(bool installed READ installed NOTIFY appChanged)
    Q_PROPERTY(bool running READ running NOTIFY appChanged)
    Q_PROPERTY(QString version MEMBER m_version NOTIFY appChanged)
    Q_PROPERTY(QString playtimeToday READ playtimeToday NOTIFY playtimeChanged)
    Q_PROPERTY(int accountCount READ accountCount NOTIFY accountsChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool offersSettings READ offersSettings NOTIFY errorChanged)
    Q_PROPERTY(QString revealLabel READ revealLabel CONSTANT)

public:
    RobloxSectionModel(const RobloxPageServices &services, QObject *parent);

    bool installed() const { return m_services.library.state(Roblox::gameId).installed; }
    bool running() const { return m_services.library.state(Roblox::gameId).running; }
    QString playtimeToday() const;
    int accountCount() const { return int(m_services.accounts.accounts(Roblox::gameId).size()); }
    QString status() const { return m_services.launcher.status().value_or(QString()); }
    QString error() const { return m_services.launcher.errorMessage().value_or(QString()); }
    bool offersSettings() const;
    static QString revealLabel() { return platform::wording().showRobloxInFinder; }

    Q_INVOKABLE void play() { m_services.launcher.launchURL(std::nullopt); }
    Q_INVOKABLE void quitAll() { m_services.game.terminate(); }
    Q_INVOKABLE void revealApp() { m_services.library.revealInFinder(m_services.game); }
    Q_INVOKABLE void openLogs() { m_services.desktop.openPath(m_services.paths.logsDir()); }
    Q_INVOKABLE void openData() { m_services.desktop.openPath(m_services.paths.support()); }
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void dismissError() { m_services.launcher.dismissError(); }

signals:
    void appChanged();
    void playtimeChanged();
    void accountsChanged();
    void statusChanged();
    void errorChanged();

private:
    void readApp();

    RobloxPageServices m_services;
    GameInfo m_game;
    QString m_version;
    CancelSource m_lifetime;
};
