// Reading the events of a 200 MB player log: its time against grep's for the same markers, and its peak memory against
// that of a 1 MB log. Each reading is a process of its own, as grep is.

#include "roblox/client/RobloxLog.h"
#include "support/Figures.h"
#include "support/Scratch.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

constexpr int megabyte = 1'000'000;
constexpr int largeLogMegabytes = 200;

/// Ordinary chatter that shares words with the markers, and one visit to a server in every 250 kB.
QByteArray megabyteOfLog()
{
    const QByteArrayList chatter{
        "[FLog::Network] Replicator created for connection 10.0.0.1|54321 with %1 pending packets",
        "[DFLog::HttpTraceError] HttpResponse(#%1) time:412.5ms status:404 Not Found url:{ /v1/asset } bodySize:0",
        "[FLog::Output] Player joined the game lobby; Server region message %1 queued",
        "[FLog::Graphics] RenderView: texture budget is %1 MB, no reason to lower quality",
        "[FLog::SessionL2ValidationHelper] onSessionHeartbeat elapsed_l2b %1.25",
    };
    const QByteArrayList visit{
        "[FLog::GameJoinUtil] GameJoinUtil::joinGamePostPrivateServer: BODY: {\"placeId\":1818,\"linkCode\":\"4711\"}",
        "[FLog::Output] ! Joining game 'aaaaaaaa-1111-2222-3333-444444444444' place 1818 at 10.0.0.1",
        "[FLog::Network] UDMUX Address = 203.0.113.7, Port = 54321",
        "[FLog::GameJoinLoadTime] Report game_join_loadtime: sid:x, placeid:1818, userid:42, universeid:1, ",
        "[FLog::CreatorError] Error: Server Kick Message: Please rejoin.; Metadata: ",
        "[FLog::Network] Client has been disconnected with reason: You have been kicked from the game",
        "[FLog::Network] Lost connection with reason : You have been kicked from the game",
        "[DFLog::NetworkClient] Client:Disconnect setting replicator disconnect reason to 267",
    };
    const QByteArray start = "2025-01-31T12:34:56.789Z,1202.125,6b2f3000,6 ";
    QRandomGenerator random(1);
    QByteArray log;
    // Each quarter opens with a visit and is then filled with chatter up to 250,000, 500,000,
    // 750,000 and 1,000,000 bytes. The last line may overshoot, so the block is up to a line
    // longer than a megabyte.
    for (int quarter = 1; quarter <= 4; ++quarter) {
        for (const QByteArray &line : visit)
            log += start + line + '\n';
        while (log.size() < quarter * megabyte / 4) {
            // A copy, since replace() changes the line in place and the template is needed again.
            QByteArray line = chatter.at(random.bounded(chatter.size()));
            log += start + line.replace("%1", QByteArray::number(random.bounded(100'000))) + '\n';
        }
    }
    return log;
}

/// Prints the number of lines with events, and the peak memory.
int readEvents(const QString &log)
{
    qint64 lines = 0;
    RobloxLog::forEachLine(log, [&](const QString &line) { lines += !RobloxLog::events(line).isEmpty(); });
    // The parent splits this at the space: the first word is the count, the last the peak in KiB.
    // The peak is read after the scan, so it covers the whole of it.
    std::printf("%lld %.0f", lines, peakMemory(QCoreApplication::applicationPid()));
    return 0;
}

// Runs a program to its end, with no time limit, and splits its output at spaces. A failed start
// or a nonzero exit code is fatal. That includes grep finding nothing, for which it exits with 1.
QByteArrayList wordsFrom(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        qFatal("%s failed", qPrintable(program));
    return process.readAllStandardOutput().trimmed().split(' ');
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    // The benchmark starts itself with a log's path as the argument, and that child only reads the
    // log. Without an argument it is the parent, which makes the logs and measures.
    if (argc > 1)
        return readEvents(QFile::decodeName(argv[1]));

    const QTemporaryDir folder;
    const QString small = folder.filePath("small.log");
    const QString large = folder.filePath("large.log");
    const QByteArray block = megabyteOfLog();
    writeFile(small, block);
    // The same block 200 times over, so the two logs differ in length but not in kind: 4 visits in
    // the small one, 800 in the large one.
    for (int written = 0; written < largeLogMegabytes; ++written)
        appendToFile(large, block);

    // In this locale grep is at its fastest.
    qputenv("LC_ALL", "C");
    const auto ours = [](const QString &log) { return wordsFrom(QCoreApplication::applicationFilePath(), {log}); };
    // With -F each line of the pattern is a plain string of its own, and -c counts the lines that
    // hold at least one of them. A line with two markers counts once, as it does in readEvents.
    const auto grep = [&] { return wordsFrom("grep", {"-cF", RobloxLog::markers().join('\n'), large}); };
    // The times are comparable only if both find the same lines.
    if (ours(large).first() != grep().first())
        qFatal("The reader and grep found different numbers of lines.");

    // Results come in the order of this list: our time, grep's time, peak for the large log, peak
    // for the small one. Both times include starting a process.
    const QList<double> measured =
        medians(5, {[&] { return secondsFor([&] { ours(large); }); }, [&] { return secondsFor(grep); },
                    [&] { return ours(large).last().toDouble(); }, [&] { return ours(small).last().toDouble(); }});
    Figures figures;
    figures.report("log-scan", measured[0], measured[1], 2);
    // The large log is 200 times as long but may take only 1.5 times the memory, which a reader
    // that held the whole file would exceed.
    figures.report("log-scan-memory", measured[2], measured[3], 1.5);
    return figures.exitCode();
}
