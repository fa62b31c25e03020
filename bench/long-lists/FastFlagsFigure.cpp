/*
 * Times how long the FastFlags page takes to open with many flags and with few, and reports the
 * ratio. One set of services, one compiled component and one window serve all rounds, so the
 * rounds differ only in the flags stored beforehand. Each round refills the store, then times the
 * page's creation and its first drawing.
 */
#include "FastFlagsFigure.h"

#include "app/AppViews.h"
#include "standins/world/World.h"

#include <QJsonDocument>
#include <QQmlComponent>
#include <QQuickItem>

namespace {

constexpr int rounds = 31;

QString flagsJson(int count)
{
    QJsonObject flags;
    for (int number = 0; number < count; ++number)
        flags.insert("DFIntRenderSetting" + QString::number(number), number);
    return QJsonDocument(flags).toJson();
}

} // namespace

void measureFastFlagsEditor(Figures &figures)
{
    World world;
    AppServices &services = world.services();
    RobloxSettingsViews views({services.robloxApp, services.robloxLauncher, services.activity, services.accounts,
                               services.antiAFK, services.rejoiner, services.discord, *services.platform.desktop,
                               services.clock});
    ViewEngine engine(services.http);
    QQmlComponent component(&engine);
    // Compiled once, outside the timing. `views` is required, so creation fails unless the initial
    // properties include it.
    component.setData("import Oryn.Roblox.Settings; import Oryn.Theme\n"
                      "ScrollPage { id: page; required property var views; FastFlagsView { views: page.views } }",
                      QUrl("qrc:/Page.qml"));
    QQuickWindow window;
    // High enough to show rows of the list below the presets.
    window.resize(900, 900);
    window.show();

    // From the stored flags to the drawn page: its view-model, its items and the first frame.
    const auto secondsToOpen = [&](int count) {
        // Rounds with 5,000 and 20 flags take turns on the same store, so each starts by emptying
        // it.
        services.robloxApp.flags.clear();
        services.robloxApp.flags.importJSON(flagsJson(count));
        // Declared outside the timed work, so that destroying the page isn't measured. It is gone
        // before the next round changes the flags.
        std::unique_ptr<QObject> page;
        const double seconds = secondsFor([&] {
            page.reset(component.createWithInitialProperties({{"views", QVariant::fromValue(&views)},
                                                              {"parent", QVariant::fromValue(window.contentItem())},
                                                              {"width", window.width()},
                                                              {"height", window.height()}}));
            // Renders the scene and reads it back, so the clock stops only once the page is drawn.
            window.grabWindow();
        });
        if (!page)
            qFatal("%s", qUtf8Printable(component.errorString()));
        return seconds;
    };
    const QList<double> seconds = medians(rounds, {std::bind(secondsToOpen, 5000), std::bind(secondsToOpen, 20)});
    // 250 times the flags may take at most twice as long.
    figures.report("long-lists-fastflags", seconds[0], seconds[1], 2);
}
