/*
 * Starts real processes through GameSpawn::run and checks what the child gets (arguments, folder,
 * output file, descriptors) and what comes back: a pid, a Failure when it can't start, and later
 * an exit code through a callback tied to a context object. Several slots share exitCodeOf, which
 * waits for that callback. The program has a second role: run with --spawn, it starts an idler,
 * prints its pid and exits, which leaves a child whose parent is gone.
 */
#include "platform/GameSpawn.h"

#include "platform/Platform.h"
#include "standins/desktop/AppBundle.h"
#include "support/Await.h"
#include "support/Scratch.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

using namespace platform;

class GameSpawnTest : public QObject {
    Q_OBJECT

    static GameSpawn::Command shell(const QString &script)
    {
        return {.executable = "/bin/sh", .arguments = {"-c", script}};
    }

    // The callback writes to a local, so the context is local too and is destroyed before the
    // result: a code that comes after the wait has ended finds no receiver.
    std::optional<int> exitCodeOf(const GameSpawn::Command &command)
    {
        std::optional<int> result;
        const QObject context;
        GameSpawn::run(command, &context, [&](Pid, int exitCode) { result = exitCode; });
        return eventually([&] { return result.has_value(); }) ? result : std::nullopt;
    }

    QTemporaryDir m_folder;

private slots:
    void reportsTheExitCode_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("exit 3") << "exit 3" << 3;
        // Death by a signal is reported as 128 plus its number: SIGTERM is 15, which gives 143.
        QTest::newRow("SIGTERM") << "kill -TERM $$" << 143;
        QTest::newRow("SIGKILL") << "kill -KILL $$" << 137;
        QTest::newRow("SIGPIPE, which we ignore") << "kill -PIPE $$" << 141;
    }

    void reportsTheExitCode()
    {
        QFETCH(QString, script);
        QFETCH(int, exitCode);
        // An ignored signal stays ignored across exec. Unless the spawn restores the default, the
        // shell outlives its own SIGPIPE and exits with 0, not 141.
        std::signal(SIGPIPE, SIG_IGN);
        QCOMPARE(exitCodeOf(shell(script)), exitCode);
    }

    void aFailedWaitIsNoSuccess()
    {
        // The system then reaps children itself, and waiting for one fails.
        std::signal(SIGCHLD, SIG_IGN);
        // A failing QCOMPARE returns at once, so only a guard brings the default back for later
        // slots, which have to wait for children.
        const auto restore = qScopeGuard([] { std::signal(SIGCHLD, SIG_DFL); });
        QCOMPARE(exitCodeOf(shell("exit 0")), GameSpawn::unknownExitCode);
    }

    void passesArgumentsAndAppendsBothOutputs()
    {
        const QString log = m_folder.filePath("game.log");
        writeFile(log, "before\n");
        // cat ends only if standard input does, so the child must not be left with an open one.
        // pwd writes to standard output and printf to standard error, and both must land behind
        // "before" in the log.
        GameSpawn::Command command = shell(R"(cat; pwd; printf '[%s]' "$@" >&2)");
        // After -c and the script, the shell takes the next argument as $0, so "$@" starts at "two
        // words".
        command.arguments << "sh" << "two words" << "" << "größe $HOME";
        command.directory = m_folder.path();
        command.output = log;
        QCOMPARE(exitCodeOf(command), 0);
        QCOMPARE(QString(contentOf(log)), "before\n" + m_folder.path() + "\n[two words][][größe $HOME]");
    }

    void passesOnNoOtherDescriptors()
    {
        // Opened without O_CLOEXEC, so a plain exec would pass it on and it would show in the
        // list.
        const int inheritable = open("/dev/zero", O_RDONLY);
        // $$ is the shell, not ls. The closing true keeps the shell from turning into ls, whose
        // own descriptor for the listed folder would then appear.
        GameSpawn::Command command = shell("ls /proc/$$/fd; true");
        command.output = m_folder.filePath("descriptors");
        QCOMPARE(exitCodeOf(command), 0);
        close(inheritable);
        QCOMPARE(contentOf(*command.output), "0\n1\n2\n");
    }

    void saysWhyItCouldNotStart()
    {
        const QString missing = m_folder.filePath("missing/thing");
        // The bare "true" fails as well, so PATH is not searched. The last path can't be created
        // as an output, as its folder doesn't exist.
        const QList<GameSpawn::Command> commands{
            {.executable = missing},
            {.executable = "true"},
            {.executable = "/bin/true", .directory = missing},
            {.executable = "/bin/true", .output = missing},
        };
        for (const auto &command : commands) {
            try {
                GameSpawn::run(command);
                QFAIL("It started.");
            } catch (const GameSpawn::Failure &failure) {
                QCOMPARE(errorText(failure), "Couldn't start the game (No such file or directory).");
            }
        }
    }

    void aDestroyedContextHearsNothing()
    {
        auto context = std::make_unique<QObject>();
        bool heard = false;
        const Pid pid = GameSpawn::run({.executable = idlerProgram()}, context.get(), [&](Pid, int) { heard = true; });
        context.reset();
        kill(pid, SIGTERM);
        // Signal 0 only probes. It goes on succeeding for a child that has ended but was not yet
        // waited for, so this also shows that the child was reaped.
        QVERIFY(eventually([&] { return kill(pid, 0) != 0; }));
        // A whole further run gives a stray callback time to arrive.
        QCOMPARE(exitCodeOf(shell("true")), 0);
        QVERIFY(!heard);
    }

    void theChildOutlivesItsParent()
    {
        QProcess parent;
        parent.start(QCoreApplication::applicationFilePath(), {"--spawn"});
        QVERIFY(parent.waitForFinished(60'000));
        const Pid child = parent.readAllStandardOutput().toInt();

        const Platform native = makeNative();
        QVERIFY(native.processes->isAlive(child));
        native.processes->terminate(child);
        QVERIFY(eventually([&] { return !native.processes->isAlive(child); }));
    }
};

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    // The test reads all of standard output as one number, so nothing but the pid may be printed
    // here.
    if (QCoreApplication::arguments().contains("--spawn")) {
        std::printf("%d", GameSpawn::run({.executable = idlerProgram()}));
        return 0;
    }
    GameSpawnTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "GameSpawnTest.moc"
