#include "core/Files.h"
#include "roblox/client/RobloxAppRig.h"
#include "roblox/web/Roblox.h"
#include "standins/robloxclient/LoginFiles.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <sched.h>
#include <string_view>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using Preset = RobloxWindowSizer::Preset;

namespace {

const QByteArray ownCookies = "own session";
const QByteArray ownStorage = "{\"UserId\":9007199254740993,\"Username\":\"own\",\"Theme\":\"dark\"}";

void signInApp(const QByteArray &storage = ownStorage)
{
    writeFile(LoginFiles::cookies(), ownCookies);
    writeFile(LoginFiles::storage(), storage);
}

/// While set, the disk fails to sync a file whose name ends so, as a failing disk does.
std::atomic<const char *> failingSync = nullptr;

/// What a launch does: the client overwrites the login files as it starts.
ClientPid startGuarded(RobloxAppRig &rig, qint64 userId)
{
    rig.app.loginGuard.prepare({QString::number(userId)});
    const ClientPid client = rig.startClient(userId);
    rig.app.loginGuard.track(client);
    return client;
}

/// A second of the clock for each turn, but only while something waits for it.
bool fitsTo(RobloxAppRig &rig, platform::Pid pid, const QRect &frame)
{
    return eventually([&] {
        QTest::qWait(50);
        if (rig.clock.sleepers() > 0)
            rig.clock.advance(1s);
        return rig.clients.client(pid).frame == frame;
    });
}

} // namespace

// Takes the place of the C library's for every caller in this process.
extern "C" int fsync(int file)
{
    std::array<char, 4096> path{};
    const std::string link = "/proc/self/fd/" + std::to_string(file);
    const char *failing = failingSync;
    const ssize_t size = failing ? readlink(link.c_str(), path.data(), path.size()) : 0;
    if (size > 0 && std::string_view(path.data(), size_t(size)).ends_with(failing)) {
        errno = EIO;
        return -1;
    }
    return int(syscall(SYS_fsync, file));
}

class RobloxRunningClientsTest : public QObject {
    Q_OBJECT

private slots:
    void findsAClientByTheLastUserInItsLog()
    {
        RobloxAppRig rig;
        RobloxProcesses &processes = rig.app.processes;
        const auto clientOf = [&](const char *userId) { return awaited(processes.pidForUser(userId, {})); };
        QVERIFY(!clientOf("123"));

        const ClientPid older = rig.startClient(123);
        rig.clients.quit(rig.startClient(123).pid);
        const QString log = rig.clients.client(older.pid).log;
        QFile viewer(log);
        QVERIFY(viewer.open(QIODevice::ReadWrite | QIODevice::Append));
        QVERIFY(viewer.setFileTime(rig.clock.now().addSecs(-86'399), QFile::FileModificationTime));
        QVERIFY(clientOf("123") == older);
        QVERIFY(!clientOf("12") && !clientOf(""));
        QVERIFY(awaited(processes.pidHolding(log, {})) == older);
        QCOMPARE(awaited(processes.logOf(older.pid, {})), log);
        rig.clock.advance(1s);
        QVERIFY(!clientOf("123"));

        rig.roblox.addUser(456, "other");
        rig.clients.takeOver(older.pid, 456, RobloxJoinTarget::place(rig.place));
        rig.clients.kick(older.pid, "game_join_loadtime userid:123, ");
        QVERIFY(!clientOf("123"));
        QVERIFY(clientOf("456") == older);

        Files::rename(log, rig.paths.logsDir() + "/a_Player_CrashHandler_last.log");
        QVERIFY(!clientOf("456"));
        QVERIFY(!awaited(processes.logOf(older.pid, {})));
    }

    void closesOnlyTheVeryClient()
    {
        RobloxAppRig rig;
        RobloxProcesses &processes = rig.app.processes;
        const ClientPid client = rig.startClient(1);
        const ClientPid earlierOwner{.pid = client.pid, .started = client.started.addSecs(-60)};
        QVERIFY(processes.close(earlierOwner, {}).isReady());
        QVERIFY(processes.close(processes.identify(getpid()), {}).isReady());

        rig.clients.ignoreTerminate(client.pid);
        auto forced = processes.close(client, {});
        rig.clock.advance(2999ms);
        rig.clients.writeLog(client.pid, "still here");
        QVERIFY(processes.isRunning(client));
        rig.clock.advance(1ms);
        QVERIFY(eventually([&] { return !processes.isRunning(client); }));
        QVERIFY(!forced.isReady());
        rig.clock.advance(1s);
        QVERIFY(forced.isReady());

        const ClientPid willing = rig.startClient(2);
        auto asked = processes.close(willing, {});
        QVERIFY(eventually([&] { return !processes.isRunning(willing); }));
        rig.clock.advance(1200ms);
        QVERIFY(asked.isReady());
    }

    void putsTheAppsLoginBack()
    {
        RobloxAppRig rig;
        RobloxLoginGuard &guard = rig.app.loginGuard;
        signInApp();
        const ClientPid client = startGuarded(rig, 2);
        QVERIFY(guard.protecting() && guard.appLogin()->userId == "9007199254740993"
                && guard.appLogin()->username == "own");
        QVERIFY(contentOf(LoginFiles::cookies()) != ownCookies);

        // A further launch keeps the first snapshot.
        const ClientPid second = startGuarded(rig, 3);
        const QByteArray apps =
            "\"Big\":[18446744073709551615, 0.10000000000000000001],\"a\\\":,\":{\"UserId\":\"}\\\\\"}";
        writeFile(LoginFiles::storage(),
                  "{ \"UserId\" : \"3\", " + apps + ",\"WebLogin\":\"alt\",\"Username\":\"own\"}\n");
        rig.clock.advance(3s);
        QCOMPARE(contentOf(LoginFiles::cookies()), ownCookies);
        QCOMPARE(contentOf(LoginFiles::storage()), '{' + apps + ",\"Username\":\"own\",\"UserId\":9007199254740993}");

        const QByteArray same = "{\"UserId\": \"9007199254740993\", \"Username\": \"own\"}";
        writeFile(LoginFiles::storage(), same);
        const qsizetype restores = messagesIn(rig.log).count("Restored Roblox app cookies");
        rig.clients.quit(client.pid);
        rig.clock.advance(3s);
        QVERIFY(guard.protecting());
        QCOMPARE(contentOf(LoginFiles::storage()), same);
        QCOMPARE(messagesIn(rig.log).count("Restored Roblox app cookies"), restores);

        rig.clients.quit(second.pid);
        guard.tick();
        QVERIFY(!guard.protecting());
        Files::remove(LoginFiles::cookies());
        rig.clock.advance(3s);
        QCOMPARE(contentOf(LoginFiles::cookies()), ownCookies);
        QVERIFY(!QFile::permissions(LoginFiles::cookies()).testFlag(QFile::ReadOther));

        // The user signs in anew, and then some client that was never guarded ends.
        writeFile(LoginFiles::cookies(), "newer session");
        guard.tick();
        rig.clock.advance(10s);
        QCOMPARE(contentOf(LoginFiles::cookies()), "newer session");
    }

    void aCookieFileMadeAnewIsTheUsersAloneFromItsStart()
    {
        RobloxAppRig rig;
        signInApp();
        const ClientPid client = startGuarded(rig, 2);
        Files::remove(LoginFiles::cookies());

        // The events queue up while the guard writes, and tell whether a mode was changed after a file was made.
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(QFileInfo(LoginFiles::cookies()).path()).constData(),
                                  IN_CREATE | IN_ATTRIB | IN_MOVED_TO)
                >= 0);
        const mode_t usual = umask(022);
        rig.clock.advance(3s);
        umask(usual);
        QStringList events;
        alignas(inotify_event) std::array<char, 4096> buffer{};
        for (ssize_t size = 0; (size = read(watch, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer.data() + at);
                const QString name = QFile::decodeName(event->name);
                const QString kind = event->mask & IN_CREATE ? "made"
                                   : event->mask & IN_ATTRIB ? "changed"
                                                             : "moved to";
                events << kind + ' ' + (Files::isTemporary(name) ? "temporary" : name);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        close(watch);

        QCOMPARE(events, (QStringList{"made temporary", "moved to com.roblox.RobloxPlayer.binarycookies"}));
        struct stat status{};
        QVERIFY(stat(QFile::encodeName(LoginFiles::cookies()).constData(), &status) == 0);
        QCOMPARE(status.st_mode & 07777, 0600U);
        QCOMPARE(contentOf(LoginFiles::cookies()), ownCookies);
        rig.clients.quit(client.pid);
    }

    void aFailedRestoreIsTold_data()
    {
        QTest::addColumn<bool>("cookies");
        QTest::addColumn<QString>("told");
        QTest::newRow("cookies") << true << "Cookie restore failed";
        QTest::newRow("local storage") << false << "Login storage restore failed";
    }

    /// Each file is put back apart from the other, and tried again at the next check.
    void aFailedRestoreIsTold()
    {
        QFETCH(bool, cookies);
        QFETCH(QString, told);
        RobloxAppRig rig;
        signInApp();
        const ClientPid client = startGuarded(rig, 2);
        // What each holds once it is the app's own again.
        const std::pair<QString, QByteArray> cookieFile{LoginFiles::cookies(), ownCookies};
        const std::pair<QString, QByteArray> storageFile{LoginFiles::storage(), "\"UserId\":9007199254740993"};
        const auto &[file, own] = cookies ? cookieFile : storageFile;
        const auto &[other, othersOwn] = cookies ? storageFile : cookieFile;
        const QByteArray alts = contentOf(file);
        const QByteArray name = QFileInfo(file).fileName().toUtf8();
        const auto healed = qScopeGuard([] { failingSync = nullptr; });
        failingSync = name.constData();
        rig.clock.advance(3s);
        QCOMPARE(contentOf(file), alts);
        QVERIFY(contentOf(other).contains(othersOwn));
        QVERIFY(messagesIn(rig.log).contains(told + ": Couldn't save " + name + " (Input/output error)."));

        failingSync = nullptr;
        rig.clock.advance(3s);
        QVERIFY(contentOf(file).contains(own));
        rig.clients.quit(client.pid);
    }

    void aLaunchBeforeTheFinalCheckKeepsTheAppsOwnLogin()
    {
        RobloxAppRig rig;
        signInApp();
        rig.clients.quit(startGuarded(rig, 2).pid);
        rig.app.loginGuard.tick();
        writeFile(LoginFiles::cookies(), "the ended client's session, written late");

        startGuarded(rig, 2);
        rig.clock.advance(3s);
        QCOMPARE(contentOf(LoginFiles::cookies()), ownCookies);
    }

    void guardsOnlyWhatItCouldRead()
    {
        RobloxAppRig rig;
        rig.clients.quit(startGuarded(rig, 2).pid);
        QVERIFY(!rig.app.loginGuard.protecting());
        // Now the app is signed in as the alt itself.
        rig.clients.quit(startGuarded(rig, 2).pid);
        QVERIFY(!rig.app.loginGuard.protecting());

        signInApp("{\"UserId\":");
        startGuarded(rig, 2);
        QVERIFY(!rig.app.loginGuard.appLogin());
        const QByteArray rewritten = contentOf(LoginFiles::storage());
        rig.clock.advance(3s);
        QCOMPARE(contentOf(LoginFiles::cookies()), ownCookies);
        QCOMPARE(contentOf(LoginFiles::storage()), rewritten);
    }

    void cascadesInsideTheWorkArea()
    {
        const QRect area(100, 25, 1000, 800);
        QCOMPARE(RobloxWindowSizer::cascadeFrame(area, {800, 600}, 9), QRect(176, 101, 800, 600));
        QCOMPARE(RobloxWindowSizer::cascadeFrame(area, {800, 600}, 7).topLeft(), QPoint(300, 317));
        QCOMPARE(RobloxWindowSizer::cascadeFrame(area, {1280, 800}, 0).topLeft(), QPoint(100, 65));
    }

    void tunesTheAltsThatAlreadyRun()
    {
        RobloxAppRig rig;
        rig.accounts->setMain(rig.addAccount(1, "Main").id, Roblox::gameId);
        rig.addAccount(2, "Absent");
        rig.addAccount(3, "Alt");
        const ClientPid main = rig.startClient(1);
        const ClientPid alt = rig.startClient(3);
        rig.clients.enterFullScreen(alt.pid);
        QVERIFY(eventually(
            [&] { return rig.platform.windows->window(alt.pid).value_or(platform::WindowState()).fullScreen; }));

        rig.settings.set("altWindowSize", "800x600");
        rig.app.tuner.applyToOpen(*rig.accounts);
        QVERIFY(fitsTo(rig, alt.pid, {76, 76, 800, 600}));
        QCOMPARE(sched_getscheduler(alt.pid), SCHED_BATCH);

        rig.app.sizer.setPreset(Preset::Tiny);
        rig.app.tuner.setBackground(false);
        rig.app.tuner.applyToOpen(*rig.accounts);
        QVERIFY(fitsTo(rig, alt.pid, {76, 76, 320, 200}));
        QCOMPARE(sched_getscheduler(alt.pid), SCHED_OTHER);

        const QRect moved(500, 400, 321, 199);
        rig.platform.windows->setFrame(alt.pid, moved);
        QVERIFY(eventually([&] { return rig.clients.client(alt.pid).frame == moved; }));
        for (int attempt = 0; attempt < 3; ++attempt) {
            QVERIFY(eventually([&] { return rig.clock.sleepers() == 1; }));
            rig.clock.advance(1s);
        }
        QCOMPARE(rig.platform.windows->window(alt.pid)->size, moved.size());
        QCOMPARE(rig.clients.client(main.pid).frame.size(), QSize(1100, 700));
        QCOMPARE(sched_getscheduler(main.pid), SCHED_OTHER);

        rig.app.sizer.setPreset(Preset::Off);
        rig.app.sizer.fit(alt, 0);
        QCOMPARE(rig.clock.sleepers(), 0);
    }
};

QTEST_GUILESS_MAIN(RobloxRunningClientsTest)
#include "RobloxRunningClientsTest.moc"
