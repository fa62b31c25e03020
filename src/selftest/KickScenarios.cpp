/*
 * Feeds made-up player logs to the rejoiner and compares its decisions with the expected ones.
 * scenarios() builds a table whose rows pair log lines with a predicate on the outcome. play()
 * ingests a row into a rejoiner of its own, looks for a due kick in that row's log and has it
 * decided. An outcome is a rejoin, a decision against one, or nothing when no kick was due. The
 * rows share one swarm store on the copied files, and retryLimit() finally puts the same kick to a
 * single rejoiner four times.
 */
#include "selftest/Checks.h"
#include "selftest/SampleLog.h"

namespace SelfTest {
namespace {

using Rejoin = RobloxRejoiner::Rejoin;
/// Nothing when no kick was due.
using Outcome = std::optional<RobloxRejoiner::Decision>;
using Expectation = std::function<bool(const Outcome &)>;

constexpr int lostConnection = 277;
constexpr int idleKick = 278;

struct Scenario {
    QString log;
    QStringList lines;
    Expectation expected;
    QString label;
    /// Printed in place of `label` for a failure that it wouldn't describe.
    std::optional<QString> failLabel;
    /// With a groupmate's log the decision is a spreading one.
    QStringList groupmate;
};

bool isRejoin(const Outcome &outcome)
{
    return outcome && std::holds_alternative<Rejoin>(*outcome);
}

// A kick was due and was decided against. An empty outcome doesn't count, so a row that expects a
// skip fails if its kick goes unnoticed.
bool isSkip(const Outcome &outcome)
{
    return outcome && !isRejoin(outcome);
}

bool isIgnored(const Outcome &outcome)
{
    return !outcome;
}

// Prefers the link saved for this alt and falls back to a made-up one, so the private-server row
// can run either way.
RobloxPrivateLink privateLinkOf(Setup &setup, const Account &alt)
{
    RobloxSwarmStore swarms = setup.freshSwarms();
    const RobloxPrivateLink madeUp{.placeId = 86473586185495, .linkCode = "12345678901234567890123456789012"};
    return setup.freshRejoiner(swarms).privateLinks().value(alt.userId, madeUp);
}

QList<Scenario> scenarios(const Account &alt, const RobloxPrivateLink &link, const QDateTime &now)
{
    // The visit began a minute ago, so a disconnect at +10 s is 50 seconds old and the teleport's
    // new join at +12 s is 48 seconds old.
    const SampleLog sample{.userId = alt.userId, .joinedAt = now - 60s};
    // Place 1 is the default of SampleLog::Visit, so this target fits the rows that set no place.
    const auto sameServer = RobloxJoinTarget::server(1, SampleLog::server);
    const auto rejoins = [&](const RobloxJoinTarget &target) -> Expectation {
        // Compares the account and the target as well as the kind of decision. `expected` is held
        // by value because play() calls this after scenarios() has returned.
        return [expected = Outcome(Rejoin{alt.id, target})](const Outcome &outcome) { return outcome == expected; };
    };
    const auto goesElsewhere = [sameServer](const Outcome &outcome) {
        // isRejoin() has to come first, as std::get throws when the variant holds another
        // decision.
        return isRejoin(outcome) && std::get<Rejoin>(*outcome).target != sameServer;
    };
    // Shared by the data-load, moderator and plain rows, so only the kick message, or its absence,
    // can explain their different outcomes.
    const QString kicked = "You have been kicked from the game";
    return {
        {"/selftest/private.log",
         sample.lines({.placeId = link.placeId, .linkCode = link.linkCode, .reason = idleKick}), rejoins(link.target()),
         "rejoin: idle kick in private server → back via link"},
        {"/selftest/public.log", sample.lines({.reason = lostConnection}), rejoins(sameServer),
         "rejoin: lost connection in public → same server"},
        {"/selftest/kicked.log", sample.lines({.reason = 267}), isSkip, "rejoin: kicked by game (267) → not rejoined"},
        {"/selftest/dup.log", sample.lines({.reason = 273}), isSkip,
         "rejoin: same account elsewhere (273) → not rejoined", "rejoin: 273 skipped"},
        {"/selftest/teleport.log", sample.lines({.reason = idleKick, .teleportAfter = true}), isIgnored,
         "rejoin: disconnect followed by a new join (teleport) → ignored"},
        {"/selftest/leave.log", sample.lines({}), isIgnored, "rejoin: normal leave (no reason) → ignored"},
        {"/selftest/spread.log", sample.lines({.reason = idleKick}), goesElsewhere,
         "rejoin: Spread never returns into a groupmate's server", "rejoin: Spread rejoins", sample.groupmate()},
        {"/selftest/dataload.log", sample.textKick("Your data could not be loaded. Please rejoin.", kicked),
         rejoins(sameServer), "rejoin: game kick “data could not be loaded” → rejoined"},
        {"/selftest/modkick.log", sample.textKick("You were kicked by a moderator.", kicked), isSkip,
         "rejoin: moderator kick → not rejoined"},
        {"/selftest/plainkick.log", sample.textKick({}, kicked), isSkip,
         "rejoin: text-only kick, no message → not rejoined", "rejoin: text-only kick skipped"},
        {"/selftest/otherdevice.log",
         sample.textKick({}, "This game has been disconnected because you have joined a game from another device"),
         isSkip, "rejoin: joined from another device → not rejoined", "rejoin: another device skipped"},
    };
}

Task<> play(Setup &setup, Report &report, RobloxSwarmStore &swarms, Scenario scenario)
{
    RobloxRejoiner rejoiner = setup.freshRejoiner(swarms);
    rejoiner.ingest(scenario.lines, scenario.log);
    rejoiner.ingest(scenario.groupmate, "/selftest/other.log");
    const bool spread = !scenario.groupmate.isEmpty();

    Outcome outcome;
    const auto due = rejoiner.logs().dueKicks(setup.clock.now(), {});
    // Matched by log name, so a kick from the groupmate's log can't be taken for this row's. If
    // none is found the outcome stays empty, which is what isIgnored() expects.
    if (const auto kick = std::ranges::find(due, scenario.log, &TrackedLogs::WorkItem::log); kick != due.end())
        outcome = co_await rejoiner.decide(kick->state, kick->reason, spread, {});

    const bool ok = scenario.expected(outcome);
    // A spread row can fail in two ways: a rejoin into the same server is what `label` describes,
    // while no rejoin at all gets `failLabel`.
    const bool labelFits = ok || (spread && isRejoin(outcome));
    report.check(ok, labelFits ? scenario.label : scenario.failLabel.value_or(scenario.label));
}

Task<> retryLimit(Setup &setup, Report &report, RobloxSwarmStore &swarms, QString userId)
{
    // One rejoiner serves all four calls, since the tries have to add up: three are granted and
    // the fourth is refused.
    RobloxRejoiner rejoiner = setup.freshRejoiner(swarms);
    LogState state;
    state.userId = userId;
    state.server = {.jobId = "j", .placeId = 1};
    const QList<bool> expected{true, true, true, false};
    QList<bool> rejoined;
    while (rejoined.size() < expected.size()) {
        const Outcome outcome = co_await rejoiner.decide(state, idleKick, false, {});
        rejoined << isRejoin(outcome);
    }
    report.check(rejoined == expected, "rejoin: gives up after 3 tries in 15 min");
}

} // namespace

Task<> kickScenarios(Setup &setup, Report &report)
{
    const auto alt = setup.firstSignedInAlt();
    if (!alt) {
        print("SKIP rejoin scenarios: no alt account");
        co_return;
    }
    RobloxSwarmStore swarms = setup.freshSwarms();
    const QList<Scenario> all = scenarios(*alt, privateLinkOf(setup, *alt), setup.clock.now());
    for (const Scenario &scenario : all)
        co_await play(setup, report, swarms, scenario);
    co_await retryLimit(setup, report, swarms, alt->userId);
}

} // namespace SelfTest
