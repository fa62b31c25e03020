/*
 * Drives the Roblox settings page through the program's window and compares what it shows with
 * what the services hold. One test clicks chips and switches, quits the world and reads the values
 * back from its services; the other changes services beneath an open page and waits for the text
 * to follow. The map built from the services is the common yardstick: its keys are the titles on
 * the page, so one string serves to click a switch, look it up and compare it.
 */
#include "standins/desktop/OpenedItems.h"
#include "views/window/OrynWindow.h"

#include <QDir>
#include <QTest>

namespace {

void openSettings(OrynWindow &oryn)
{
    oryn.open("roblox");
    oryn.click({"Settings", "FastFlags"});
}

/// What the services hold, by the title of its switch.
QMap<QString, bool> switches(const AppServices &services)
{
    return {
        {"Keep Roblox on the public version", services.robloxApp.flags.lockVersion()},
        {"Multiple instances", services.robloxLauncher.multiInstance()},
        {"Show Roblox experience", services.discord.showGame()},
        {"Show Join server button", services.discord.showJoin()},
        {"Anti-AFK", services.antiAFK.enabled()},
        {"Auto-rejoin", services.rejoiner.enabled()},
        {"Low graphics for alts", services.robloxApp.flags.lowGraphicsAlts()},
        {"Alts in background", services.robloxApp.tuner.background()},
        {"Show server location", services.activity.lookupRegion()},
    };
}

} // namespace

class RobloxSettingsPageTest : public QObject {
    Q_OBJECT

private slots:
    void everySettingReachesItsServiceAndSurvivesARestart()
    {
        World world;
        world.services().discord.setEnabled(true);
        world.services().antiAFK.setEnabled(true);
        // Starts from what the services hold rather than from written-out defaults, so a changed
        // default doesn't break the test. Discord and anti-AFK are turned on before this snapshot,
        // so the rows that depend on them can be clicked.
        auto expected = switches(world.services());
        {
            OrynWindow oryn(world);
            openSettings(oryn);
            // The chips come before the switches: turning anti-AFK off further down removes its
            // rows, and "6 min" could no longer be clicked.
            for (const char *chip : {"Careful", "6 min", "Jump", "1024×640", "15"}) {
                oryn.click(chip);
                QVERIFY2(oryn.property(chip, "current").toBool(), chip);
            }
            // Backwards, because a switch hides or disables rows below it.
            for (const char *title : {"Show server location", "Alts in background", "Low graphics for alts",
                                      "Auto-rejoin", "Anti-AFK", "Show Join server button", "Show Roblox experience",
                                      "Multiple instances", "Keep Roblox on the public version"}) {
                oryn.click(title);
                expected[title] = !expected[title];
                // Comparing the whole map shows that the click moved its own setting and left the
                // other eight alone.
                QVERIFY2(switches(world.services()) == expected, title);
                QCOMPARE(oryn.property(title, "on").toBool(), expected[title]);
            }
            // By now each switch has been flipped once, so anti-AFK went from on to off and took
            // its rows along.
            QVERIFY(oryn.lacks("Nudge every") && oryn.lacks("Not running") && oryn.lacks("Show Join server button"));
            QVERIFY(!oryn.isEnabled("15"));
        }
        // The window's block has ended before the world quits, and the services are asked for
        // again afterwards, so the checks below read what outlived the session.
        world.quit();

        const AppServices &services = world.services();
        QCOMPARE(switches(services), expected);
        QCOMPARE(services.robloxLauncher.pace(), Pace::Careful);
        QCOMPARE(services.antiAFK.interval(), 6);
        QCOMPARE(services.antiAFK.nudge(), RobloxAntiAFK::Nudge::Jump);
        QCOMPARE(services.robloxApp.sizer.preset(), RobloxWindowSizer::Preset::Medium);
        QCOMPARE(services.robloxApp.flags.altFPS(), 15);
    }

    void statusLinesFollowTheServices()
    {
        World world;
        const OpenedItems opened;
        const Account account = world.addRobloxAccount(7, "fern");
        AppServices &services = world.services();
        // Without a main account, user 7 counts as an alt when the app reports that login. Making
        // the same account the main one below has to change the line on the open page.
        services.accounts.setMain(std::nullopt, Roblox::gameId);
        services.discord.setEnabled(false);
        services.antiAFK.setEnabled(true);
        OrynWindow oryn(world);
        world.robloxClients.signInApp(7);
        openSettings(oryn);

        QVERIFY(oryn.sees("Roblox app is signed in as @fern"));
        QVERIFY(oryn.seesPart("That's one of your alts."));
        services.accounts.setMain(account.id, Roblox::gameId);
        QVERIFY(oryn.seesPart("Account launches keep this login"));

        QVERIFY(oryn.sees("Discord status is off"));
        services.discord.setEnabled(true);
        QVERIFY(oryn.sees("Show Roblox experience"));
        services.rejoiner.report("Sent fern back.");
        QVERIFY(oryn.sees("Sent fern back."));

        QVERIFY(QDir().mkpath(services.robloxPaths.logsDir()));
        oryn.click({"Open", "Roblox logs"});
        // The open request reaches the desktop some time after the click, so this polls instead of
        // comparing once.
        QTRY_COMPARE(opened.all(), QStringList{services.robloxPaths.logsDir()});
    }
};

QTEST_MAIN(RobloxSettingsPageTest)
#include "RobloxSettingsPageTest.moc"
