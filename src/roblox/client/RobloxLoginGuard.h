#pragma once

#include "roblox/client/AppStorage.h"
#include "roblox/client/RobloxProcesses.h"
#include "roblox/web/RobloxPaths.h"

#include <QSet>

/// Every client shares the Roblox app's login files, so one that is started for an account can leave the app signed in
/// as that account. The guard takes a snapshot of the app's own login and puts it back while such clients run.
/// Nothing here fails: with files that can't be read it only does less.
class RobloxLoginGuard : public QObject {
    Q_OBJECT

public:
    struct AppLogin {
        QString userId;
        QString username;

        bool operator==(const AppLogin &) const = default;
    };

    RobloxLoginGuard(const RobloxPaths &paths, const RobloxProcesses &processes, Clock &clock);

    /// The user whom the Roblox app itself is signed in as.
    const std::optional<AppLogin> &appLogin() const { return m_appLogin; }
    void refreshAppLogin();
    bool protecting() const { return m_protecting; }

    /// Takes the snapshot for a launch, unless an earlier one is still in use. An alt's login isn't worth protecting.
    void prepare(const QSet<QString> &altUserIds);
    void track(const ClientPid &client);
    /// Checks now instead of at the next interval, as when a client has ended.
    void tick();

signals:
    void appLoginChanged();
    void protectingChanged();

private:
    /// In memory only, because the cookies are the app's session.
    struct Snapshot {
        QByteArray cookies;
        /// Nothing when the file made no sense, and then it is left alone.
        std::optional<AppStorage> storage;
    };

    std::optional<AppStorage> readStorage() const;
    void restoreIfChanged() const;
    void restoreCookies(const QByteArray &cookies) const;
    void restoreStorage(const AppStorage &saved) const;
    Task<> finalCheck(CancelToken cancel);

    QString m_cookieFile;
    QString m_storageFile;
    const RobloxProcesses &m_processes;
    Clock &m_clock;
    std::optional<AppLogin> m_appLogin;
    bool m_protecting = false;
    bool m_finalCheckIsDue = false;
    QList<ClientPid> m_guarded;
    std::optional<Snapshot> m_snapshot;
    /// The repeating check while protecting, then the final one.
    Latest m_checks;
};
