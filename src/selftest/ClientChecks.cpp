/*
 * Checks what the live services make of this machine: the running Roblox processes, the player
 * logs and the play history. windowChecks() looks for the windows of the main account and the
 * alts, and its count of alt windows goes to logChecks(), where it decides whether finding no live
 * server is a failure. activityChecks() starts a watcher on the copied history, polls until each
 * entry has an owner and then tests the result. A main account that isn't playing leads to a SKIP
 * or INFO line.
 */
#include "roblox/web/Roblox.h"
#include "selftest/Checks.h"

using namespace Qt::StringLiterals;

namespace SelfTest {
namespace {

constexpr Duration oldestWindow = 7 * 24h;
constexpr int ownerWaits = 80;

void mainWindowChecks(const Setup &setup, Report &report, platform::Pid pid)
{
    const auto application = setup.platform.workspace->runningApplication(pid);
    report.check(application && application->bundleId == Roblox::bundleId,
                 u"window: main's live window found (pid %1)"_s.arg(pid));

    // The workspace tells no launch date, which is why anti-AFK goes by the start of the process.
    const auto started = setup.processes.startTime(pid);
    // One reading of the clock serves both bounds: a start time passes when it is earlier than now
    // and less than 7 days (168 hours) old.
    const QDateTime now = setup.clock.now();
    const QString date = started ? started->toUTC().toString("yyyy-MM-dd HH:mm:ss +0000") : "nil";
    report.check(started && *started < now && *started > now - oldestWindow,
                 u"afk: window start time known (%1) even though launchDate is nil"_s.arg(date));
}

/// A link's code lets anyone into the server, and this output gets pasted into bug reports.
QString withoutCodes(const QMap<QString, RobloxPrivateLink> &links)
{
    QStringList entries;
    for (const QString &userId : links.keys())
        entries << u"\"%1\": \"<hidden>\""_s.arg(userId);
    return entries.isEmpty() ? u"[:]"_s : '[' + entries.join(", ") + ']';
}

bool everyOwnerIsKnown(const QList<RobloxSession> &history)
{
    // An empty id counts as known; only a missing value keeps activityChecks() waiting.
    return std::ranges::all_of(history, [](const RobloxSession &visit) { return visit.userId.has_value(); });
}

// Matches two visits to one server less than 60 seconds apart, the older without an owner. Joins
// at 12:00:10 and 12:00:45 are 35 seconds apart and match; joins exactly a minute apart don't.
// adjacent_find passes neighbours in list order, so this relies on a history that runs from newest
// to oldest.
bool isBurst(const RobloxSession &newer, const RobloxSession &older)
{
    return newer.jobId == older.jobId && older.userId.value_or("").isEmpty() && newer.joinedAt - older.joinedAt < 60s;
}

} // namespace

Task<int> windowChecks(Setup &setup, Report &report)
{
    const qsizetype running = setup.platform.workspace->running(Roblox::bundleId).size();
    const auto windows = setup.freshWatcher().gameWindows();
    // all_of holds for an empty list, so this passes with no Roblox open. With 3 processes and 2
    // game windows, the label reports 1 tray helper.
    report.check(
        std::ranges::all_of(windows, &platform::RunningApplication::regular),
        u"activity: %1 game windows, %2 tray helper(s) ignored"_s.arg(windows.size()).arg(running - windows.size()));

    const auto mainWindow = co_await setup.processes.pidForUser(setup.mainUserId(), {});
    if (mainWindow)
        mainWindowChecks(setup, report, mainWindow->pid);
    else
        print("SKIP window: main has no Roblox window open");

    const auto stranger = co_await setup.processes.pidForUser("1", {});
    report.check(!stranger, "window: unknown account → none");

    int altWindows = 0;
    for (const QString &userId : setup.altIds) {
        const auto window = co_await setup.processes.pidForUser(userId, {});
        altWindows += window ? 1 : 0;
    }
    print(u"INFO alt windows found: %1"_s.arg(altWindows));
    co_return altWindows;
}

Task<> logChecks(Setup &setup, Report &report, int altWindows)
{
    RobloxSwarmStore swarms = setup.freshSwarms();
    RobloxRejoiner rejoiner = setup.freshRejoiner(swarms);
    co_await rejoiner.scan({});
    const qsizetype live = rejoiner.liveJobs().size();
    report.check(live > 0 || altWindows == 0, u"rejoin: live servers read from logs (%1)"_s.arg(live));
    print("INFO private links saved: " + withoutCodes(rejoiner.privateLinks()));
}

Task<> activityChecks(Setup &setup, Report &report)
{
    ActivityWatcher watcher = setup.freshWatcher();
    // Has to refer to the watcher's own list, since the loop below waits for changes that come
    // after start().
    const QList<RobloxSession> &history = watcher.history();
    const qsizetype before = history.size();
    watcher.start([&setup] { return setup.altIds; });
    // At most 80 waits of 250 ms, or 20 seconds; after that the checks run even if an owner is
    // still missing.
    for (int wait = 0; wait < ownerWaits && !everyOwnerIsKnown(history); ++wait)
        co_await setup.clock.sleep(250ms, {});
    co_await setup.clock.sleep(2s, {});

    if (const auto &visit = watcher.current()) {
        report.check(visit->userId == setup.mainUserId(),
                     u"activity: current session is the main's (%1), not an alt"_s.arg(visit->userId.value_or("?")));
    } else {
        print("INFO activity: main not in a game right now");
    }
    const auto isAlts = [&](const RobloxSession &visit) { return setup.altIds.contains(visit.userId.value_or("")); };
    report.check(everyOwnerIsKnown(history), "history: every entry checked");
    report.check(std::ranges::none_of(history, isAlts), "history: no alt sessions");
    report.check(std::ranges::adjacent_find(history, isBurst) == history.end(), "history: no swarm bursts left");
    print(u"INFO history %1 → %2"_s.arg(before).arg(history.size()));
}

} // namespace SelfTest
