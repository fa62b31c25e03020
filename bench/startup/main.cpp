// From the start of the process to its first frame, and its peak memory, against an empty window's. Once as each
// program draws for a player, and once with both drawing with OpenGL.

#include "support/Figures.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

namespace {

constexpr int timeRounds = 21;
constexpr int memoryRounds = 3;

struct Start {
    double seconds = 0;
    double peakKiB = 0;
};

/// Qt's threaded render loop reports its first sync as a frame although it draws nothing. The render time is never
/// taken then, so "render" comes out as minus "sync", and often every figure is 0. The frame that a user sees follows.
bool isRealFrame(const QString &line)
{
    static const QRegularExpression frame(R"(frame rendered.* in (\d+)ms)", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression threaded(
        R"(syncAndRender: frame rendered in (\d+)ms, sync=(-?\d+), render=(-?\d+))");
    const QRegularExpressionMatch match = threaded.match(line);
    if (!match.hasMatch())
        return frame.match(line).hasMatch();
    const auto figure = [&](int index) { return match.captured(index).toInt(); };
    const bool allZero = figure(1) == 0 && figure(2) == 0 && figure(3) == 0;
    return figure(3) >= 0 && !allZero;
}

/// With an empty `backend` each program picks its own renderer, as it does for a player. Without a graphics card that
/// is Qt's software one for Oryn, and emulated OpenGL for the reference.
Start start(const QString &program, const QString &backend)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QUICK_BACKEND", backend);
    if (!backend.isEmpty())
        environment.insert("QSG_RHI_BACKEND", "opengl");
    // Qt then reports each frame, so the program needs to know nothing of this benchmark.
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);
    const double seconds = secondsFor([&] {
        process.start(QCoreApplication::applicationDirPath() + '/' + program, {});
        QByteArray output;
        while (true) {
            while (process.canReadLine()) {
                const QByteArray line = process.readLine();
                output += line;
                if (isRealFrame(QString::fromUtf8(line)))
                    return;
            }
            if (!process.waitForReadyRead())
                qFatal("%s drew no frame: %s", qPrintable(program), output.constData());
        }
    });

    // What starts just after the first frame counts towards the memory too.
    QThread::msleep(500);
    const double peakKiB = peakMemory(process.processId());
    process.kill();
    process.waitForFinished();
    return {seconds, peakKiB};
}

struct Renderers {
    const char *suffix;
    QString backend;
    double timeLimit;
    double memoryLimit;
};

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    Figures figures;
    for (const Renderers &renderers : {Renderers{"", "", 1.15, 1.0}, Renderers{"-opengl", "rhi", 1.5, 1.4}}) {
        const auto of = [&](const char *program, double Start::*figure) {
            return [=] { return start(program, renderers.backend).*figure; };
        };
        const QList<double> seconds =
            medians(timeRounds, {of("oryn", &Start::seconds), of("bench-empty-window", &Start::seconds)});
        const QList<double> memory =
            medians(memoryRounds, {of("oryn", &Start::peakKiB), of("bench-empty-window", &Start::peakKiB)});
        figures.report(qPrintable(QString("startup-time") + renderers.suffix), seconds[0], seconds[1],
                       renderers.timeLimit);
        figures.report(qPrintable(QString("startup-memory") + renderers.suffix), memory[0], memory[1],
                       renderers.memoryLimit);
    }
    return figures.exitCode();
}
