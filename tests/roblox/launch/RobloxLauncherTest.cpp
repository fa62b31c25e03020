/*
 * Runs the launcher from a request to the end of the job, with client processes that report what
 * they were started with, and services, releases and a clock under the test's control. The rig
 * records each status and alert, so a test can compare the whole course of a launch. The launcher
 * rewrites one flags file between clients, and the clients share one login on disk, so many checks
 * are about order and timing. Time stands still unless a test moves it, directly or through
 * runUntil().
 */
#include "roblox/launch/RobloxLauncher.h"

#include "core/Files.h"
#include "roblox/client/RobloxAppRig.h"
#include "roblox/web/LauncherError.h"
#include "roblox/web/Roblox.h"
#include "standins/desktop/OpenedItems.h"
#include "standins/robloxclient/LoginFiles.h"

#include <sched.h>

namespace {

// Tells whose flags are in place: with the default settings it is written for alts and not for the
// main.
constexpr char lowGraphicsFlag[] = "DFIntDebugFRMQualityLevelOverride";
const QString expiredText = "Session expired. Sign in to this account again.";
const RobloxJoinTarget anyServer = RobloxJoinTarget::place(RobloxAppRig::place);

/// Users 1, 2, … are stored as "P1", "P2", …, and the first is the main.
struct Rig : RobloxAppRig {
    explicit Rig(int accountCount, bool acceptsUpdates = true)
        : RobloxAppRig(acceptsUpdates)
    {
        for (int userId = 1; userId <= accountCount; ++userId)
            players << addAccount(userId, "P" + QString::number(userId));
        // A rig without accounts has no first one, and first() must not be called on an empty
        // list.
        if (accountCount > 0)
            accounts->setMain(players.first().id, Roblox::gameId);
        QObject::connect(&launcher, &RobloxLauncher::statusChanged,
                         [this] { statuses << launcher.status().value_or("(idle)"); });
        QObject::connect(&launcher, &RobloxLauncher::errorChanged,
                         [this] { alerts << launcher.errorMessage().value_or("(none)"); });
    }

    /// Moves the clock on until `done`, but never while a client is still starting: however slow this computer is,
    /// a client gets the time that the launcher means to give it.
    [[nodiscard]] bool runUntil(const std::function<bool()> &done)
    {
        return eventually([&] {
            const auto hasReported = [&](const StartedClient &started) {
                // A process number of 0 means that the client hasn't reported yet. After that, it
                // counts as started once it has a window, or once it has ended and won't get one.
                const SeenClient seen = clients.client(started.client.pid);
                return seen.pid != 0 && (!seen.running || !seen.frame.isNull());
            };
            if (!std::ranges::all_of(launcher.lastPid(), hasReported))
                return false;
            // Asked before the clock moves, so a condition that already holds costs no time.
            // Otherwise each round adds 200 ms.
            if (done())
                return true;
            clock.advance(200ms);
            return false;
        });
    }

    [[nodiscard]] bool finish()
    {
        return runUntil([this] { return !launcher.isBusy(); });
    }

    /// Leaves the clock alone.
    [[nodiscard]] bool reaches(const QString &status)
    {
        return eventually([&] { return launcher.status() == status; });
    }

    [[nodiscard]] bool hasClients(qsizetype count)
    {
        return eventually([&] { return clients.running().size() == count; });
    }

    // Gives a blank client when there is none, so a comparison fails instead of the test crashing.
    SeenClient clientOf(qint64 userId) const { return clients.ofUser(userId).value_or(SeenClient()); }
    // Counts how often the status was shown, not the requests behind it: a wait with 25 of them
    // still counts as one.
    qsizetype presencePolls() { return statuses.count("Waiting for P1 to reach a server…"); }

    // The launcher comes last because it uses the members above it. It is also destroyed first,
    // while the lists that its signals write to still exist.
    QList<Account> players;
    QStringList statuses;
    QStringList alerts;
    Roblox game{*platform.workspace, endpoints};
    RobloxWeb web{http, endpoints, clock};
    LaunchServices services{app, web, *accounts, platform, settings, clock};
    RobloxLauncher launcher{services, game};
};

} // namespace

class RobloxLauncherTest : public QObject {
    Q_OBJECT

private slots:
    void startsAMainAndTwoAlts()
    {
        Rig rig(3);
        rig.app.flags.setFpsCap(144);
        // The app's own login is user 1. Its cookies are kept here to show at the end that the
        // launches and the clients left them as they were.
        rig.clients.signInApp(1);
        const QByteArray ownCookies = contentOf(LoginFiles::cookies());
        const auto server = rig.roblox.addPrivateServer(rig.place, "Hangar", 1);
        const auto target = RobloxJoinTarget::privateServer(rig.place, server.linkCode);

        rig.launcher.launch(rig.players, target);
        QVERIFY(rig.finish());
        QCOMPARE(rig.alerts, QStringList());
        // The waiting messages depend on the pace, so the pattern drops them and leaves the steps
        // of the job.
        QCOMPARE(rig.statuses.filter(QRegularExpression("^(?!Waiting)")),
                 (QStringList{"Applying FastFlags…", "Applying mods…", "Launching P1 (1/3)…", "Launching P2 (2/3)…",
                              "Launching P3 (3/3)…", "(idle)"}));

        QCOMPARE(rig.clients.running().size(), 3);
        QSet<QString> tickets;
        for (const Account &account : rig.players) {
            const SeenClient client = rig.clientOf(account.userId.toLongLong());
            const bool isAlt = account.userId != "1";
            // Main and alts join the same private server but differ in the rest: alts get low
            // graphics, 30 frames per second instead of 144, and the batch scheduling class, which
            // ranks them behind interactive work.
            QVERIFY(client.target == target);
            QCOMPARE(client.arguments.value(0), "-protocolString");
            QCOMPARE(client.flags.contains(lowGraphicsFlag), isAlt);
            QCOMPARE(client.flags["DFIntTaskSchedulerTargetFps"], isAlt ? "30" : "144");
            QCOMPARE(sched_getscheduler(client.pid), isAlt ? SCHED_BATCH : SCHED_OTHER);
            QCOMPARE(rig.launcher.lastPid()[account.id].client.pid, client.pid);
            QVERIFY(rig.accounts->account(account.id)->lastUsedAt);
            // A ticket lets its holder into the account, so it must not get into the log. Each
            // client also needs one of its own, which the set checks.
            QVERIFY(!messagesIn(rig.log).join(' ').contains(client.ticket));
            tickets << client.ticket;
        }
        QCOMPARE(tickets.size(), 3);
        // The file has to end up with the main's flags again, although an alt was started last.
        QCOMPARE(rig.writtenFlags(), rig.clientOf(1).flags);

        // Alts are made smaller and laid out in steps of 36 pixels each way, from 40 to 76. The
        // main's window keeps its size.
        QVERIFY(rig.runUntil([&] {
            return rig.clientOf(2).frame == QRect(40, 40, 800, 600) && rig.clientOf(3).frame == QRect(76, 76, 800, 600);
        }));
        QCOMPARE(rig.clientOf(1).frame.size(), QSize(1100, 700));

        // The end of a client is noticed at once, without the clock.
        rig.clients.overwriteLogin(rig.clientOf(3).pid);
        // P3's client has written its login over the shared one. When it ends, the launcher has to
        // put the app's own login back.
        QVERIFY(contentOf(LoginFiles::storage()).contains("P3"));
        rig.clients.quit(rig.clientOf(3).pid);
        QVERIFY(eventually([&] { return !contentOf(LoginFiles::storage()).contains("P3"); }));
        QCOMPARE(contentOf(LoginFiles::cookies()), ownCookies);
    }

    // P1 is the main and P2 an alt, so the low graphics flag shows whose flags are in the file.
    // With a spacing of zero, the wait for the flags is all that separates the two starts.
    void everyClientHasFourSecondsToReadItsFlags()
    {
        Rig rig(2);
        const auto isLow = [&] { return rig.writtenFlags().contains(lowGraphicsFlag); };
        // Separate jobs, because the time carries over from one to the next.
        for (const int player : {0, 1})
            rig.launcher.launch({rig.players[player]}, anyServer, Spacing{0s, 0s});
        QCOMPARE(rig.launcher.queued(), 2);

        // P2's turn has come, but P1's client started just now and may not have read its flags.
        // They must stay for 3999 ms and change at 4000.
        QVERIFY(rig.reaches("Launching P2 (1/1)…") && rig.hasClients(1));
        QCOMPARE(rig.launcher.queued(), 0);
        rig.clock.advance(3999ms);
        QVERIFY(!isLow());
        rig.clock.advance(1ms);
        QVERIFY(isLow());

        QVERIFY(rig.hasClients(2));
        // The alt gets the same four seconds. The job counts as busy until the main's flags are
        // back, or a new job could change the file too early.
        rig.clock.advance(3999ms);
        QVERIFY(isLow() && rig.launcher.isBusy());
        rig.clock.advance(1ms);
        QVERIFY(!isLow() && !rig.launcher.isBusy());

        {
            // Destroyed while the alt's flags are in the file, the launcher has to put the main's
            // back on its way out, or they would stay for the next start by hand.
            RobloxLauncher quitsEarly(rig.services, rig.game);
            quitsEarly.launch({rig.players[1]}, anyServer);
            QVERIFY(eventually(isLow));
        }
        QVERIFY(!isLow());
    }

    void keepsThePaceAndFetchesOneTicketAhead()
    {
        Rig rig(4);
        // This spelling isn't taken as a pace, so the default applies. What setPace() stores is
        // understood by the next launcher.
        rig.settings.set("launchPace", "careful");
        QVERIFY(RobloxLauncher(rig.services, rig.game).pace() == Pace::Normal);
        rig.launcher.setPace(Pace::Careful);
        QVERIFY(RobloxLauncher(rig.services, rig.game).pace() == Pace::Careful);
        rig.app.flags.setLowGraphicsAlts(false);

        rig.launcher.launch(rig.players, anyServer);
        QVERIFY(rig.reaches("Waiting to launch P2…") && rig.hasClients(1));
        QVERIFY(rig.clock.pauses().last() >= 7s && rig.clock.pauses().last() <= 11s);
        // P1 is running and P2 is waiting, so there are two tickets, the second fetched ahead
        // during the pause. Fetching more would let them age while the others wait.
        QVERIFY(eventually([&] { return rig.roblox.tickets.size() == 2; }));
        QCOMPARE(rig.roblox.tickets.values().count(4), 0);
        QVERIFY(rig.finish());

        // A spacing of the launch's own counts from the previous job's last start.
        const QDateTime lastStart = rig.launcher.lastPid()[rig.players[3].id].at;
        rig.launcher.launch({rig.addAccount(5, "P5")}, anyServer, Spacing{100s, 100s});
        QVERIFY(rig.reaches("Waiting to launch P5…"));
        // Adds the time already gone since P4's start to the pause that is left. If 4 seconds have
        // gone, a pause of 96 gives 100; counted from the new job, it would be 104 and fail.
        const Duration gap = rig.clock.now() - lastStart + rig.clock.pauses().last();
        QVERIFY(gap > 50s && gap <= 100s);
    }

    void oneAlertNamesTheAccountsThatFailed()
    {
        Rig rig(3);
        rig.roblox.expire(2);
        rig.launcher.launch(rig.players, anyServer);
        QVERIFY(rig.finish());
        // The failure of P2 doesn't stop P3. The alert comes once, at the end, and the account is
        // marked as expired.
        QCOMPARE(rig.alerts, QStringList{"P2: " + expiredText});
        QVERIFY(rig.accounts->account(rig.players[1].id)->status == Account::Status::Expired);
        QCOMPARE(rig.clients.all().size(), 2);
        // P3 gets the first place on the screen, because P2 never took it.
        QVERIFY(rig.runUntil([&] { return rig.clientOf(3).frame == QRect(40, 40, 800, 600); }));

        // Neither of these says anything about the session.
        const QList<Account> others{rig.addAccount(4, "P4"), rig.addAccount(5, "P5")};
        // P4 is refused a ticket by the server. P5 gets one but can't start, since the program
        // file is removed below. The cookie tells the two apart.
        rig.roblox.server(Service::RobloxAuth)
            .route("POST", "/v1/authentication-ticket", [&](const ServedRequest &request) {
                const bool isRefused = request.headers["cookie"].endsWith(rig.roblox.user(4).cookie.toUtf8());
                return isRefused ? Reply{.status = 500} : Reply{.headers = {{"RBX-Authentication-Ticket", "t"}}};
            });
        Files::remove(rig.bundle + "/Contents/MacOS/RobloxPlayer");
        rig.launcher.launch(others, anyServer);
        QVERIFY(rig.finish());
        QCOMPARE(rig.alerts.last(),
                 "P4: Roblox returned HTTP 500.\nP5: Couldn't start the game (No such file or directory).");
        for (const Account &account : others)
            QVERIFY(rig.accounts->account(account.id) == account);
    }

    void closesAnAccountsOldWindowButNotOneThatWasTakenOver()
    {
        Rig rig(3);
        const ClientPid old = rig.startClient(1);
        const ClientPid takenOver = rig.startClient(2);
        // The window that was started for P2 now plays as user 3. Closing it by what the launcher
        // remembers would end somebody else's game.
        rig.clients.takeOver(takenOver.pid, 3, anyServer);

        rig.launcher.launch(rig.players.first(2), anyServer);
        QVERIFY(rig.finish());
        QCOMPARE(rig.statuses.filter("Closing"), QStringList{"Closing P1's old window…"});
        QVERIFY(!rig.app.processes.isRunning(old) && rig.app.processes.isRunning(takenOver));
        // The window that was taken over and the new ones of P1 and P2.
        QVERIFY(rig.hasClients(3));
    }

    void togetherPutsAllInOneServer_data()
    {
        QTest::addColumn<int>("playing");
        QTest::addColumn<int>("polls");
        // The server needs room for the three players and two more. With 7 playing that makes 12,
        // which still fits; with 8 it makes 13, so the first player goes through matchmaking and
        // the others follow.
        QTest::newRow("room for all and two more") << 7 << 0;
        QTest::newRow("following the first") << 8 << 1;
    }

    void togetherPutsAllInOneServer()
    {
        QFETCH(int, playing);
        QFETCH(int, polls);
        Rig rig(3);
        const QString jobId = rig.roblox.addServer(rig.place, playing);
        rig.launcher.launchTogether(rig.players, rig.place);
        QVERIFY(rig.finish());

        QCOMPARE(rig.statuses.first(), "Finding a server with room for 3…");
        QCOMPARE(rig.presencePolls(), polls);
        QCOMPARE(rig.alerts, QStringList());
        const auto exact = RobloxJoinTarget::server(rig.place, jobId);
        // Once a server is picked beforehand, even the first is sent straight to it. Otherwise P1
        // gets any server, and its presence tells the others where to go.
        QVERIFY(rig.clientOf(1).target == (polls ? anyServer : exact));
        QVERIFY(rig.clientOf(1).jobId == jobId && rig.clientOf(2).target == exact && rig.clientOf(3).target == exact);
    }

    void togetherSaysSoWhenTheFirstsServerIsUnknown()
    {
        Rig rig(2);
        const QString unseen = "Couldn't see P1's server; the others joined the same game instead.";
        StandInServer &presence = rig.roblox.server(Service::RobloxPresence);
        const auto answered = [&] {
            // Counts the requests that carry the token. One sent without it is left out, so the
            // number is that of the polls themselves.
            return std::ranges::count_if(
                presence.requests(), [](const ServedRequest &poll) { return poll.headers.contains("x-csrf-token"); });
        };
        rig.roblox.user(1).hidesServer = true;
        // Two requests for servers fail, so none can be picked and P2 depends on seeing where P1
        // is, which P1 hides.
        rig.roblox.server(Service::RobloxGames).interfere("/", {.status = 500}, 2);
        rig.launcher.launchTogether(rig.players, rig.place);
        QVERIFY(rig.finish());
        // The launcher gives up after 25 polls, and P2 then joins the same game through
        // matchmaking. The user id is checked as well, because clientOf() gives a blank client
        // when P2 has none.
        QCOMPARE(answered(), 25);
        QVERIFY(rig.clientOf(2).userId == 2 && rig.clientOf(2).target == anyServer);

        rig.roblox.expire(1);
        rig.launcher.launchTogether(rig.players, rig.place);
        QVERIFY(rig.finish());
        // Still the one wait from the first launch: P1 never started this time, so there is
        // nothing to wait for. Both messages come in a single alert.
        QCOMPARE(rig.presencePolls(), 1);
        QCOMPARE(rig.alerts, (QStringList{unseen, "P1: " + expiredText + '\n' + unseen}));
    }

    void spreadsFiveOverThreeServers()
    {
        Rig rig(5);
        // The server to avoid has room too, so leaving it out is a choice. That leaves three
        // servers for five players.
        const QString avoided = rig.roblox.addServer(rig.place, 1);
        const QSet<QString> open{rig.roblox.addServer(rig.place, 2), rig.roblox.addServer(rig.place, 3),
                                 rig.roblox.addServer(rig.place, 4)};
        rig.launcher.launchSpread(rig.players, rig.place, {avoided});
        QVERIFY(rig.finish());

        QCOMPARE(rig.statuses.first(), "Finding 5 different servers…");
        // Compared as sets, because it doesn't matter who gets which server, just that the three
        // differ. The remaining two fall back to matchmaking.
        QCOMPARE((QSet{rig.clientOf(1).jobId, rig.clientOf(2).jobId, rig.clientOf(3).jobId}), open);
        QVERIFY(rig.clientOf(4).target == anyServer && rig.clientOf(5).target == anyServer);
        QCOMPARE(rig.alerts,
                 QStringList{"Only 3 open servers found; 2 joined via matchmaking and may share a server."});
    }

    void anUpdateGetsTheFlagsAndModsAgain()
    {
        Rig rig(1);
        const QString mod = "content/sounds/ouch.ogg";
        writeFile(rig.app.mods.folder() + '/' + mod, "mod");
        // Puts the mod into the old version first. The update replaces the app, so without a
        // second round both the mod and the changed flag would be missing from the new one.
        awaited(rig.app.mods.apply({}));
        rig.app.flags.setMsaa(4);
        rig.releases.version = "2";

        rig.launcher.play(anyServer, rig.players[0]);
        QVERIFY(rig.finish());
        QCOMPARE(rig.paths.version(), "2");
        QCOMPARE(rig.statuses.first(3),
                 (QStringList{"Updating Roblox to 2…", "Installing Roblox 2…", "Applying FastFlags…"}));
        QCOMPARE(rig.clientOf(1).flags["FIntDebugForceMSAASamples"], "4");
        QCOMPARE(contentOf(rig.resource(mod)), "mod");
        awaited(rig.app.mods.restore({}));
        // Restoring brings back the new version's sound. A backup carried over from before the
        // update would put an old file into the new app.
        QCOMPARE(contentOf(rig.resource(mod)), "ouch 2");
    }

    void theLaunchGoesOnWhenPreparingFails()
    {
        Rig rig(1, false);
        // Writes the flags before the contents are noted, so the launch finds them in place and
        // the comparison below shows just what the refused update did.
        rig.app.flags.apply(false);
        const auto original = rig.appContents();
        rig.releases.version = "2";
        rig.launcher.play(anyServer, rig.players[0]);
        QVERIFY(rig.finish());
        QCOMPARE(rig.alerts, QStringList{errorText(LauncherError(LauncherError::Kind::UntrustedDownload))});
        QVERIFY(messagesIn(rig.log).contains("Roblox 2 failed signature check; not installed"));
        QCOMPARE(rig.appContents(), original);
        rig.clients.quit(rig.clients.ofUser(1).value().pid);

        rig.app.flags.setLockVersion(false);
        Files::remove(rig.flagsFile());
        // A folder in the place of the flags file makes writing it fail. The client still starts;
        // the status list shows that the step for the mods is passed over.
        QDir().mkpath(rig.flagsFile());
        rig.statuses.clear();
        rig.launcher.play(anyServer, rig.players[0]);
        QVERIFY(rig.finish());
        QCOMPARE(rig.statuses.first(2), (QStringList{"Applying FastFlags…", "Launching P1 (1/1)…"}));
        QVERIFY(rig.alerts.last().contains("ClientAppSettings.json") && !rig.launcher.errorNeedsAppManagement());
        QVERIFY(rig.clients.ofUser(1));

        // The hint about the permission belongs to the error on show, so the next error of another
        // kind has to take it away.
        rig.launcher.report(LauncherError(LauncherError::Kind::AppManagementDenied));
        QVERIFY(rig.launcher.errorNeedsAppManagement());
        rig.launcher.report("Something else");
        QVERIFY(!rig.launcher.errorNeedsAppManagement());
    }

    void aLinkAndAJobNeverOverlap()
    {
        Rig rig(2);
        rig.clients.signInApp(2);
        // The version request shows no status, so only a real busy state can guard it.
        rig.releases.server.hold("/v2");
        const QString link = "ROBLOX://experiences/start?placeId=7001";
        // The first link of the right scheme is taken, whatever its case. A scheme that merely
        // begins the same doesn't count, and the second proper link is ignored.
        rig.launcher.handleOpen({"https://example.com/", "robloxy:x", link, "roblox://second"});
        QVERIFY(eventually([&] { return rig.releases.server.heldCount() == 1; }));
        QVERIFY(!rig.launcher.status());
        // While the launcher is busy, a link is dropped but a job is queued.
        rig.launcher.launchURL("roblox://dropped");
        rig.launcher.play(anyServer, rig.players[0]);
        QCOMPARE(rig.launcher.queued(), 1);

        rig.releases.server.release();
        QVERIFY(rig.hasClients(1));
        QCOMPARE(rig.clientOf(2).arguments, QStringList{link});
        QVERIFY(rig.finish());
        // The job begins after the link's last step, without an idle moment between them. Its
        // flags are written anew, because the link's start used the file as well.
        QCOMPARE(rig.statuses, (QStringList{"Applying FastFlags…", "Applying mods…", "Starting Roblox…",
                                            "Applying FastFlags…", "Applying mods…", "Launching P1 (1/1)…", "(idle)"}));
        // The link and the job. Neither the second link nor the dropped one started a client.
        QCOMPARE(rig.clients.all().size(), 2);
    }

    void onlyMultiInstanceStartsAFurtherClient()
    {
        Rig rig(1);
        rig.clients.signInApp(1);
        const ClientPid first = rig.startClient(1);
        rig.launcher.launchURL(std::nullopt);
        QVERIFY(rig.finish());
        QCOMPARE(rig.platform.workspace->running(Roblox::bundleId).size(), 1);

        rig.launcher.setMultiInstance(true);
        // Returns the arguments of the client that a request adds, or "none" if no further one
        // comes up. The count of all clients can stand for the running ones because none has ended
        // here.
        const auto argumentsAfter = [&](const std::function<void()> &request) {
            const qsizetype before = rig.clients.all().size();
            request();
            return rig.finish() && rig.hasClients(before + 1) ? rig.clients.all().last().arguments
                                                              : QStringList{"none"};
        };
        // A launch string goes to the client behind its own switch, whereas a start without a link
        // has no arguments at all.
        const QString launchString = anyServer.playerURL("a-ticket", rig.endpoints, rig.clock.now()).value();
        QCOMPARE(argumentsAfter([&] { rig.launcher.launchURL(std::nullopt); }), QStringList());
        QCOMPARE(argumentsAfter([&] { rig.launcher.launchURL(launchString); }),
                 (QStringList{"-protocolString", launchString}));
        // The system opens a deep link, and on Linux it can do that only through a command line.
        QCOMPARE(argumentsAfter([&] { rig.launcher.play(anyServer, std::nullopt); }),
                 QStringList{anyServer.deepLink()});
        QVERIFY(rig.app.processes.isRunning(first));
    }

    void withoutTheAppTheDownloadPageOpens()
    {
        const OpenedItems opened;
        Rig rig(1);
        // With nobody to launch, nothing happens. The two requests after the app is gone open one
        // page each, and the launcher stays idle.
        rig.launcher.launch({}, anyServer);
        Files::remove(rig.bundle);
        rig.launcher.launch(rig.players, anyServer);
        rig.launcher.launchURL(std::nullopt);
        QVERIFY(!rig.launcher.isBusy());
        const QString page = rig.endpoints.base(Service::RobloxSite) + "/download";
        QVERIFY(eventually([&] { return opened.all() == QStringList{page, page}; }));
    }

    void takesTheLinksOverAndGivesThemBack()
    {
        Rig rig(0);
        // There is no desktop entry yet that the system could register, so the attempt ends in an
        // alert and the setting stays off.
        rig.launcher.setDefaultHandler(true);
        QVERIFY(eventually([&] { return !rig.alerts.isEmpty(); }));
        QVERIFY(!rig.launcher.isDefaultHandler());

        // Gives the system an entry to register. Its command does nothing, since no link is opened
        // here.
        writeFile(rig.platform.system.folders.home + "/.local/share/applications/com.tov.launcher.desktop",
                  "[Desktop Entry]\nType=Application\nName=Oryn\nExec=true %u\n");
        for (const bool on : {true, false}) {
            rig.launcher.setDefaultHandler(on);
            QVERIFY(eventually([&] { return rig.launcher.isDefaultHandler() == on; }));
            // Asks the desktop itself, so the launcher can't pass by merely remembering what it
            // was told.
            QCOMPARE(rig.platform.desktop->isLinkHandler("roblox"), on);
        }
    }
};

QTEST_GUILESS_MAIN(RobloxLauncherTest)
#include "RobloxLauncherTest.moc"
