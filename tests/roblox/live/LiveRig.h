#pragma once

#include "roblox/client/RobloxAppRig.h"
#include "roblox/live/ActivityWatcher.h"
#include "roblox/live/RejoinLoop.h"
#include "roblox/web/Roblox.h"

/// The live services over the stand-in Roblox app, with a main and an alt account. No loop is started.
struct LiveRig : RobloxAppRig {
    static constexpr qint64 mainId = 1001;
    static constexpr qint64 altId = 2002;

    LiveRig();

    /// Each of these is the service as a restart would find it.
    std::unique_ptr<ActivityWatcher> openWatcher();
    std::unique_ptr<RobloxAntiAFK> openAntiAFK();
    std::unique_ptr<RobloxRejoiner> openRejoiner();

    QString dataFile(const QString &name) const { return paths.support() + '/' + name; }
    QString logFile(const QString &name) const { return paths.logsDir() + "/0.700_Player_" + name + ".log"; }
    /// Adds lines to a player log, which then counts as written `age` ago.
    void writeLog(const QString &name, const QStringList &lines, Duration age = 0s);
    /// `text` behind the time stamp of `age` ago.
    QString line(const QString &text, Duration age = 0s) const;

    RobloxWeb web{http, endpoints, clock};
    Roblox game{*platform.workspace, endpoints};
    RobloxSwarmStore swarms{paths.support(), web.api, clock};
    Account main = addAccount(mainId, "Nova");
    Account alt = addAccount(altId, "Comet");
};

/// What a client logs, without the time stamp.
namespace Logged {
QString join(const QString &job, qint64 place = LiveRig::place);
QString loaded(qint64 userId);
/// `key` is "linkCode" or "accessCode".
QString privateRequest(const QString &key, const QString &code);
QString disconnect(int reason);
} // namespace Logged
