/*
 * Drives the FastFlags page through simulated clicks and typing, then checks the result in both
 * the window and the flag store behind it. Each test builds its own Editor, which opens the page
 * on a fresh World, so no flags carry over between tests. Changes go both ways: some tests edit in
 * the page and read the store, others load the store directly and expect the page to follow. Steps
 * within a test build on each other, since typed keys go to whichever field the previous step left
 * focused.
 */
#include "support/Await.h"
#include "support/Scratch.h"
#include "views/theme/Clipboard.h"
#include "views/window/OrynWindow.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using Flags = FastFlagStore::Flags;

namespace {

// Members are initialised in declaration order, so world must stay first: store refers into it and
// oryn is built from it. The tests unpack all three by position, so reordering them also breaks
// those bindings.
struct Editor {
    Editor()
    {
        oryn.open("roblox");
        oryn.click("FastFlags");
    }

    void import(const QString &json)
    {
        oryn.click("Import JSON");
        oryn.fill("importText", json);
        oryn.click("Import");
    }

    World world;
    FastFlagStore &store = world.services().robloxApp.flags;
    OrynWindow oryn{world};
};

} // namespace

class FastFlagsPageTest : public QObject {
    Q_OBJECT

private slots:
    void importsEditsAndClears()
    {
        Editor editor;
        auto &[world, store, oryn] = editor;
        editor.import("[1]");
        QVERIFY(oryn.sees("That isn't a valid JSON object."));
        // The rejected array left the dialog open, so the text is replaced in place. The leading
        // space keeps " Foo" apart from "Foo", and values become strings: true is stored as
        // "True".
        oryn.fill("importText", "{\" Foo\": 1, \"Foo\": true}");
        oryn.click("Import");
        QVERIFY(oryn.lacks("Import FastFlags"));

        // Each key press is saved, and the next one still finds the field.
        oryn.fill({"flagValue", " Foo"}, "12");
        oryn.type("34");
        QCOMPARE(store.flags(), (Flags{{" Foo", "1234"}, {"Foo", "True"}}));
        oryn.click("Copy JSON");
        QCOMPARE(Clipboard::text(), store.exportJSON());
        oryn.click({"Remove flag", " Foo"});
        QCOMPARE(store.flags(), (Flags{{"Foo", "True"}}));

        oryn.click("Clear");
        QVERIFY(oryn.sees("Remove all 1 FastFlags?"));
        oryn.click("Cancel");
        QCOMPARE(store.flags().size(), 1);
        oryn.click("Clear");
        oryn.click("Remove all");
        QVERIFY(oryn.seesPart("No flags yet."));
        QVERIFY(!oryn.isEnabled("Clear"));
        // Whitespace is stripped so that only the content counts: clearing leaves an empty object
        // in the file.
        QCOMPARE(contentOf(world.services().robloxPaths.support() + "/fastflags.json").simplified().replace(' ', ""),
                 "{}");
    }

    void addsByReturnWithoutPlaying()
    {
        Editor editor;
        auto &[world, store, oryn] = editor;
        RobloxReleases::install();
        bool launched = false;
        connect(&world.services().robloxLauncher, &RobloxLauncher::busyChanged, this, [&] { launched = true; });
        // A name of blanks alone counts as empty, so Return must add nothing. The exact comparison
        // below would reveal a stray entry.
        oryn.fill("FFlagName", "  ");
        QVERIFY(!oryn.isEnabled("Add flag"));
        oryn.press(Qt::Key_Return);
        oryn.fill("FFlagName", " FFlagA ");
        oryn.press(Qt::Key_Return);
        // A name typed here is trimmed, unlike an imported key, and starts with an empty value.
        QCOMPARE(store.flags(), (Flags{{"FFlagA", ""}}));
        QCOMPARE(oryn.property("FFlagName", "text"), "");
        oryn.fill("flagValue", "1");
        oryn.press(Qt::Key_Return);
        QCOMPARE(store.flags(), (Flags{{"FFlagA", "1"}}));
        QVERIFY(!launched);
    }

    void presetsAreViewsOfTheFlags()
    {
        Editor editor;
        auto &[world, store, oryn] = editor;
        for (const char *control : {"144", "4x", "Low", "Disable shadows", "Disable grass"})
            oryn.click(control);
        QCOMPARE(store.fpsCap(), 144);
        QCOMPARE(store.msaa(), 4);
        QCOMPARE(store.textureQuality(), 0);
        QVERIFY(store.noShadows() && store.noGrass());

        // Going back to the default gives nullopt, which is distinct from 0, the value that "Low"
        // stores.
        oryn.click({"Default", "Low"});
        QCOMPARE(store.textureQuality(), std::nullopt);
        // Editing the raw flag must move the preset selection too, here from 144 to 240.
        oryn.fill({"flagValue", "DFIntTaskSchedulerTargetFps"}, "240");
        QVERIFY(oryn.property({"240", "360"}, "current").toBool());
    }

    void aLongNameEndsInAnEllipsisAndItsTipHasItWhole()
    {
        Editor editor;
        auto &[world, store, oryn] = editor;
        // Wider than its place in the smallest window.
        const QString name = "FFlag" + QString("VeryLongExperimentName").repeated(6).left(115);
        store.importJSON(QJsonDocument(QJsonObject{{name, "1"}, {"FIntShort", "2"}}).toJson());
        QVERIFY(oryn.sees(name));

        // What is drawn stops short of the value field, and the tip shows the rest.
        const QQuickItem *label = oryn.find(name);
        const QQuickItem *field = oryn.find({"flagValue", name});
        QCOMPARE_LE(label->mapToScene({label->property("contentWidth").toReal(), 0}).x(), field->mapToScene({}).x());
        oryn.hover(name);
        // The full name is counted twice once the tip is up: in the shortened label and in the
        // tip.
        QVERIFY(eventually([&] { return oryn.texts().count(name) == 2; }));

        QVERIFY(!oryn.property("FIntShort", "truncated").toBool());
    }

    void searchesAndScrollsALongList()
    {
        Editor editor;
        auto &[world, store, oryn] = editor;
        QJsonObject flags;
        for (int number = 1000; number < 6000; ++number)
            flags.insert("FInt" + QString::number(number), "needle");
        store.importJSON(QJsonDocument(flags).toJson());
        QVERIFY(oryn.sees("FInt1000"));
        // The 101st row has no item yet, because rows are not all created up front.
        QVERIFY(!oryn.find("FInt1100"));

        // Tab goes on past the rows that existed at first.
        oryn.click({"flagValue", "FInt1000"});
        // Two Tab presses pass one row, so 60 presses lead from FInt1000 to FInt1030.
        for (int press = 0; press < 2 * 30; ++press)
            oryn.press(Qt::Key_Tab);
        oryn.type("x");
        QVERIFY(store.flags()["FInt1030"].contains('x'));

        QQuickItem *page = oryn.find("robloxScroller");
        page->setProperty("contentY", page->property("contentHeight").toReal() - page->height());
        QVERIFY(oryn.sees("FInt5999"));

        // Every value is "needle" but no name contains it, so an empty result shows that the
        // search looks at names only.
        oryn.fill("Search flags", "needle");
        QVERIFY(oryn.lacks("flagValue"));
        oryn.fill("Search flags", "int4321");
        QVERIFY(oryn.sees("FInt4321"));

        store.clear();
        // The search field outlasts the flags while it still holds text, so the user can empty it;
        // only then does it go.
        QVERIFY(oryn.sees("Search flags"));
        oryn.press(Qt::Key_A, Qt::ControlModifier);
        oryn.press(Qt::Key_Backspace);
        QVERIFY(oryn.lacks("Search flags"));
    }
};

QTEST_MAIN(FastFlagsPageTest)
#include "FastFlagsPageTest.moc"
