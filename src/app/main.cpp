#include "app/AppDelegate.h"
#include "app/AppServices.h"
#include "app/AppViews.h"
#include "app/CommandLine.h"
#include "app/Renderer.h"
#include "app/RootRefusal.h"
#include "app/SharedContext.h"
#include "core/Version.h"
#include "platform/SingleInstance.h"
#include "selftest/SelfTest.h"
#include "views/shell/IconRenderer.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <thread>

namespace {

using namespace std::chrono_literals;

/// How soon Oryn tells that its data folder is gone, when no save has told it yet.
constexpr Duration folderCheck = 2s;

void writeToSystemLog(const LogEntry &entry)
{
    platform::writeSystemLog(entry.level, qPrintable(entry.category), entry.message);
}

int runWindow(int argc, char **argv)
{
    const bool openGL = chooseRenderer(platform::System::current());
    QGuiApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(platform::applicationId);
    const QStringList arguments = QCoreApplication::arguments().mid(1);

    platform::Platform platform = platform::makeNative();
    const LogStore log(writeToSystemLog);
    // Finding the data folder changes nothing once an Oryn runs on it, which has found it already.
    AppPaths paths(platform.system.folders.applicationSupport);
    platform::SingleInstance instance(paths.support(), platform.system.folders.runtime);
    if (!instance.claimOrHandOver(arguments))
        return 0;
    SharedContext sharedContext;
    if (openGL)
        sharedContext.start();
    // Qt's font database is thread-safe. Filled beside the loading of the pages, fontconfig's first scan is out of the
    // way of the first text.
    const std::jthread fonts([] { QFontDatabase::families(); });

    AppDelegate delegate;
    delegate.open(arguments);
    QObject::connect(&instance, &platform::SingleInstance::argumentsReceived, &delegate, &AppDelegate::open);
    QObject::connect(platform.workspace.get(), &platform::Workspace::linkReceived, &delegate,
                     [&](const QString &link) { delegate.open({link}); });

    SystemClock clock;
    AppServices services(platform, clock, Endpoints::fromEnvironment(), log, std::move(paths));
    AppViews views(services, [&] { sharedContext.finish(); });
    QObject::connect(&instance, &platform::SingleInstance::argumentsReceived, &views.window(),
                     [&] { views.present(); });
    views.present();
    services.start(delegate);
    // A folder moved, removed or put in its place while Oryn runs may soon be another Oryn's. The saves write nothing
    // more into the folder at the path, and this Oryn leaves it to the next start.
    bool lostFolder = false;
    const CancelSource watching;
    detach(clock.every(
        folderCheck,
        [&] {
            if (lostFolder || instance.holdsItsFolder())
                return;
            lostFolder = true;
            instance.letGo();
            const QString words = "Oryn's data folder was moved or replaced while it ran. Restart Oryn to use it.";
            Log::data.error(words);
            services.settings.failures().report(words);
        },
        watching.token()));
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName("Oryn");
    QCoreApplication::setApplicationVersion(Version::name);
    try {
        // Before anything that might write, as root.
        if (const auto status = refuseRootOnOthersGround(argc, argv))
            return *status;
        if (const auto status = IconRenderer::runIfRequested({argv, argv + argc}))
            return *status;
        if (const auto status = SelfTest::runIfRequested(argc, argv))
            return *status;
        // Decided before any application object exists, so that no display is needed to say so.
        const QStringList arguments(argv + 1, argv + argc);
        if (CommandLine::asksForUsage(arguments)) {
            std::fputs(CommandLine::usage, stdout);
            return 0;
        }
        if (const auto fault = CommandLine::fault(arguments)) {
            std::fprintf(stderr, "oryn: %s\n%s", qPrintable(*fault), CommandLine::usage);
            return 2;
        }
        return runWindow(argc, argv);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "oryn: %s\n", error.what());
        return 1;
    }
}
