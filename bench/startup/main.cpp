// From the start of the process to its first frame, and its peak memory, against an empty window's.

#include "support/Figures.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

namespace {

constexpr int rounds = 21;

struct Start {
    double seconds = 0;
    double peakKiB = 0;
};

/// With an empty `backend` each program picks its own renderer, as it does for a player. Without a graphics card that
/// is Qt's software one for Oryn, and emulated OpenGL for the reference.
Start start(const QString &program, const QString &backend = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QUICK_BACKEND", backend);
    // Qt then reports each frame, so the program needs to know nothing of this benchmark.
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);
    const double seconds = secondsFor([&] {
        process.start(QCoreApplication::applicationDirPath() + '/' + program, {});
        QByteArray output;
        while (!output.toLower().contains("frame rendered")) {
            if (!process.waitForReadyRead())
                qFatal("%s drew no frame: %s", qPrintable(program), output.constData());
            output += process.readAll();
        }
    });

    // What starts just after the first frame counts towards the memory too.
    QThread::msleep(500);
    const double peakKiB = peakMemory(process.processId());
    process.kill();
    process.waitForFinished();
    return {seconds, peakKiB};
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const auto of = [](const char *program, double Start::*figure) { return [=] { return start(program).*figure; }; };

    const QList<double> seconds =
        medians(rounds, {of("oryn", &Start::seconds), of("bench-empty-window", &Start::seconds)});
    const QList<double> memory = medians(3, {of("oryn", &Start::peakKiB), of("bench-empty-window", &Start::peakKiB)});

    Figures figures;
    figures.report("startup-time", seconds[0], seconds[1], 1.5);
    figures.report("startup-memory", memory[0], memory[1], 1.35);

    const double sameRenderer = start("oryn", "rhi").peakKiB / start("bench-empty-window", "rhi").peakKiB;
    std::fprintf(stderr, "    with both made to use OpenGL the memory ratio is %.3f\n", sameRenderer);
    return figures.exitCode();
}
