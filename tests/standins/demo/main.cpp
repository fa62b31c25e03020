// oryn-demo PROGRAM [ARGUMENT...]: seeds the sandbox's home folder, then serves the stand-ins while Oryn runs.

#include "standins/world/DemoSeed.h"
#include "standins/world/World.h"

#include <QGuiApplication>
#include <QProcess>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("Usage: oryn-demo PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    // Qt would take the arguments that it knows for its own.
    const QStringList arguments(argv + 2, argv + argc);
    int ownArguments = 1;
    const QString program = QFile::decodeName(argv[1]);
    QGuiApplication application(ownArguments, argv);

    World world(World::Keychain::Real);
    world.seedDemo();
    // The self-test has more to check while the main account is playing.
    if (arguments.contains("--self-test"))
        world.robloxClients.start(DemoSeed::robloxMain, RobloxJoinTarget::place(DemoSeed::robloxPlace(0)));

    QProcess oryn;
    oryn.setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(&oryn, &QProcess::finished, [](int code, QProcess::ExitStatus status) {
        QCoreApplication::exit(status == QProcess::NormalExit ? code : 128 + code);
    });
    oryn.start(program, arguments);
    if (!oryn.waitForStarted()) {
        std::fprintf(stderr, "Couldn't start %s: %s\n", qPrintable(program), qPrintable(oryn.errorString()));
        return 1;
    }
    return QGuiApplication::exec();
}
