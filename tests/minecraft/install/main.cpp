// oryn_install_once DATA_FOLDER VERSION: an installation in a process of its own, for a test to kill or to starve of
// disk space. Prints the failure, if there is one.

#include "minecraft/install/MinecraftInstaller.h"
#include "minecraft/meta/Hosts.h"
#include "support/Await.h"

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const Endpoints endpoints = Endpoints::fromEnvironment();
    SystemClock clock;
    HTTP http(clock);
    MinecraftInstaller installer(http, endpoints, MinecraftPaths(arguments.value(1)), hostNamed("linux"));
    std::fputs(qPrintable(failureOf(installer.prepare(arguments.value(2), {}, [](auto...) {}, {}))), stdout);
}
