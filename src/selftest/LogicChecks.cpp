/*
 * Checks decisions on made-up input: the wording and buttons of the Discord activity, the server
 * that a swarm joins, invite links and the anti-AFK schedule. Nothing here waits. The current time
 * is passed in, and the anti-AFK cases express a window's age by counting its launch back from it.
 */
#include "discord/DiscordActivity.h"
#include "roblox/home/MainStatus.h"
#include "roblox/live/AntiAFKSchedule.h"
#include "selftest/Checks.h"

using namespace Qt::StringLiterals;

namespace SelfTest {
namespace {

void discordLines(Report &report)
{
    const auto expect = [&](const QStringList &games, const QString &line, const QString &label) {
        // With the limit of 32, "Playing Roblox & Minecraft" fits at 26 characters, while "Playing
        // Roblox & Grand Theft Auto VI" would take 36 and so becomes "+1".
        report.check(DiscordActivity::activityLine(games, 32) == line, label);
    };
    expect({}, "In the launcher", "discord: idle line");
    expect({"Roblox"}, "Playing Roblox", "discord: one game");
    expect({"Roblox", "Minecraft"}, "Playing Roblox & Minecraft", "discord: two games");
    expect({"Roblox", "Grand Theft Auto VI"}, "Playing Roblox +1", "discord: long name → +1");
    expect({"Roblox", "Fortnite", "Minecraft", "Valorant"}, "Playing Roblox & Fortnite +2", "discord: +N");
}

void swarmTargets(const QDateTime &now, Report &report)
{
    // One status is built up from check to check, so their order matters: the job id outranks the
    // bare place, the private target outranks the job id, and going offline hides them all though
    // the fields stay set.
    MainStatus status{.presence = RobloxFriend::Presence::InGame, .placeId = 1, .checkedAt = now};
    report.check(status.swarmTarget() == RobloxJoinTarget::place(1), "swarm: hidden server → same game");
    status.jobId = "abc";
    report.check(status.swarmTarget() == RobloxJoinTarget::server(1, "abc"), "swarm: exact server");
    status.privateTarget = RobloxJoinTarget::privateServer(1, "code");
    report.check(status.swarmTarget() == RobloxJoinTarget::privateServer(1, "code") && status.exactServer(),
                 "swarm: private server via link");
    status.presence = RobloxFriend::Presence::Offline;
    report.check(!status.swarmTarget(), "swarm: main offline → nothing");
}

void invitations(const Endpoints &endpoints, const QDateTime &now, Report &report)
{
    const RobloxSession inPublic{.placeId = 5, .jobId = "job", .joinedAt = now};
    // Keeps the job id of the public visit, so the private check below also shows that the link
    // wins over it.
    RobloxSession inPrivate = inPublic;
    inPrivate.linkPlaceId = 5;
    inPrivate.linkCode = "1234";

    // A round trip: the URL made from a visit has to parse back into the server it came from.
    report.check(RobloxJoinTarget::parse(inPublic.joinURL(endpoints)) == RobloxJoinTarget::server(5, "job"),
                 "invite: public server");
    report.check(RobloxJoinTarget::parse(inPrivate.joinURL(endpoints)) == RobloxJoinTarget::privateServer(5, "1234"),
                 "invite: private server link");

    const auto offersJoin = [&](const RobloxSession &visit) {
        const QJsonArray buttons = DiscordActivity::buttons(DiscordActivity::Game::of(visit), true, endpoints);
        return std::any_of(buttons.begin(), buttons.end(),
                           [](const QJsonValue &button) { return button["label"] == "Join server"; });
    };
    report.check(!offersJoin(inPrivate), "discord: no Join button for a private server");
    report.check(offersJoin(inPublic), "discord: Join button for a public server");
}

} // namespace

void logicChecks(const Setup &setup, Report &report)
{
    discordLines(report);
    swarmTargets(setup.clock.now(), report);
    invitations(setup.endpoints, setup.clock.now(), report);
}

void antiAFKScenarios(const QDateTime &now, Report &report)
{
    constexpr platform::Pid window = 1;
    const QList<platform::Pid> thatWindow{window};
    QHash<platform::Pid, QDateTime> lastInput;
    const auto plan = [&](Duration age, Duration userIdle, std::chrono::minutes interval = 14min,
                          std::optional<platform::Pid> front = std::nullopt) {
        // schedule() can write to this map, so each plan starts with an empty one. It is cleared
        // before the call and not after, because the last check reads the entry that its plan has
        // left.
        lastInput.clear();
        return AntiAFKSchedule::schedule({{.pid = window, .launched = now - age}}, lastInput, front, userIdle, interval,
                                         now);
    };

    report.check(plan(60s, 100s).due.isEmpty(), "afk: fresh window not nudged");
    // 841 s is one second over the default interval of 14 minutes, so the window is due; how long
    // the user has been idle then decides `go`.
    const auto away = plan(841s, 100s);
    report.check(away.due == thatWindow && away.go, "afk: idle window nudged when user is away");
    const auto typing = plan(841s, 2s);
    report.check(typing.due == thatWindow && !typing.go, "afk: waits while user is typing");
    // 1021 s is one second over 17 minutes, so even the longest interval here has run out. The
    // same 2 s of idle time held the nudge back at 841 s.
    for (const auto interval : {8min, 12min, 14min, 17min}) {
        report.check(plan(1021s, 2s, interval).go,
                     u"afk: %1-min interval acts by 17 min even while typing"_s.arg(interval.count()));
    }
    const auto inUse = plan(1800s, 5s, 14min, window);
    report.check(inUse.due.isEmpty() && lastInput.value(window) == now, "afk: window in use isn't nudged");
}

} // namespace SelfTest
