/*
 * Tests the theme's controls by laying small QML pages out in a real window and working them with
 * UiDriver's mouse and keys. Page sets up the rig, the engine and the driver afresh for the test
 * that makes it, and the handlers in its QML append to one log. Comparing that log at the end
 * shows which handlers ran and in what order, so a press that landed twice or a key that leaked to
 * the page is caught just like a missing one. What has to be drawn correctly, such as icons,
 * rounded rectangles and remote images, is checked by pixels instead.
 */
#include "standins/http/StandInServer.h"
#include "support/Await.h"
#include "support/CoreRig.h"
#include "views/support/UiDriver.h"
#include "views/theme/Icon.h"
#include "views/theme/ViewEngine.h"

#include <QBuffer>
#include <QPainter>

namespace {

/// A page of `items` that notes what happens on it in `log`.
struct Page {
    // The two braces at the end close the ScrollPage and the root item. `items` therefore stands
    // directly in the ScrollPage and may also hold an id or properties for it. A note of 1 and
    // then of true makes the log "1;true;".
    explicit Page(const QByteArray &items)
        : root(ui.loadSource(engine, "pragma ComponentBehavior: Bound\nimport QtQuick\nimport Oryn.Theme\n"
                                     "Item { id: page; property string log; function note(text) { log += text + ';' }\n"
                                     "ScrollPage { anchors.fill: parent\n"
                                         + items + "}}"))
    {
    }

    QString log() const { return root->property("log").toString(); }

    // The order of these members matters: root is initialised last, from ui and engine, and on the
    // way out ui goes before the engine that its page was made with.
    CoreRig core;
    ViewEngine engine{core.http};
    UiDriver ui;
    // Owned by ui and valid for as long as ui keeps this page.
    QQuickItem *root;
};

// A small picture of one colour, encoded in memory; save opens the buffer by itself.
QByteArray png(const QColor &color)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace

class ThemeControlsTest : public QObject {
    Q_OBJECT

private slots:
    void everySymbolDrawsSomething()
    {
        for (const QString &symbol : Icon::symbols()) {
            Icon icon;
            icon.setSymbol(symbol);
            QImage image(icon.size().toSize(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            // An icon that paints nothing leaves the image equal to this copy, whatever its size.
            const QImage blank = image.copy();
            QPainter painter(&image);
            icon.paint(&painter);
            painter.end();
            QVERIFY2(image != blank, qPrintable(symbol));
        }
        // Has to be announced before the call. It also makes the warning compulsory: the test
        // fails if the message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No icon for the symbol"));
        Icon().setSymbol("unheard.of");
    }

    void controlsWorkByKeyboardAndLeaveTheValueWithItsOwner()
    {
        // No handler here writes a value back, so whatever a control shows afterwards is what it
        // was given and not what was chosen. The 2000 of empty space puts the switch and the
        // DropDown out of view at first.
        Page page(R"(
            NavTabs { tabs: [{value: 1, label: "One", symbol: "star"}]; onSelected: value => page.note(value) }
            ChipPicker { options: ["Fast", "Slow", {value: 0, label: "Off"}]; onSelected: value => page.note(value) }
            Item { implicitHeight: 2000 }
            TovToggle { objectName: "switch"; onSwitched: on => page.note(on) }
            DropDown { options: Array.from({length: 900}, (_, i) => "v" + i); selection: "v500"
                       onSelected: value => page.note(value) }
        )");
        page.ui.tabTo("One");
        page.ui.press(Qt::Key_Space);
        // A picker is one Tab stop, and the arrows move along it.
        page.ui.tabTo("Fast");
        // Three presses for two steps: Slow and Off note their values, "Slow" and 0, and the third
        // press finds Off at the end, stays there and notes nothing.
        for (int step = 0; step < 3; ++step)
            page.ui.press(Qt::Key_Right);
        QVERIFY(page.ui.find("Off")->hasActiveFocus());
        page.ui.press(Qt::Key_Left);
        QVERIFY(page.ui.find("Slow")->hasActiveFocus());
        // One Tab leaves the picker from Slow without stopping at Off.
        page.ui.press(Qt::Key_Tab);
        QVERIFY(page.ui.find("switch")->hasActiveFocus());
        page.ui.press(Qt::Key_Space);
        // The switch lay below the window's edge, so its corner can be inside the page only if the
        // focus has scrolled it into view.
        QVERIFY(page.root->contains(page.ui.find("switch")->mapToScene({})));
        // The switch reported true but was never told to change, so it is still off.
        QVERIFY(!page.ui.property("switch", "on").toBool());

        page.ui.tabTo("v500");
        page.ui.press(Qt::Key_Return);
        QVERIFY(page.ui.sees("v501"));
        // The finder doesn't look at clipping, so a row scrolled out of the list would still be
        // found. That v1 isn't there shows that the 900 rows are not all laid out, and
        // sees("v501") that the list opened around its selection.
        QVERIFY(!page.ui.find("v1"));
        page.ui.press(Qt::Key_Down);
        page.ui.press(Qt::Key_Return);
        // The 1 comes from Space on the tab, "Slow;0;Slow" from the arrows, true from the switch,
        // and v501 from one step down from the selected v500.
        QCOMPARE(page.log(), "1;Slow;0;Slow;true;v501;");
    }

    void aPointerAtRestPressesOnlyWhatItPressedBefore()
    {
        // Each button removes its own row when clicked, so the next one moves up to where the
        // pointer rests.
        Page page(R"(
            Repeater {
                model: ListModel {
                    id: names
                    Component.onCompleted: { for (let i = 0; i < 40; ++i) append({name: "A" + i}) }
                }
                PillButton { required property string name; required property int index
                             text: name; onClicked: { page.note(name); names.remove(index) } }
            }
        )");
        QQuickWindow &window = page.ui.window();
        // The inner lambda outlives the call that makes it and so copies the name's pointer, which
        // a string literal keeps valid.
        const auto gone = [&](const char *name) { return [&page, name] { return !page.ui.find(name); }; };

        // A1 comes up under the pointer, and doesn't take the second press.
        page.ui.clickTwice("A0", gone("A0"));
        QVERIFY(page.ui.sees("A1"));
        // Had A1 taken the second press, the log would read "A0;A1;".
        QCOMPARE(page.log(), "A0;");

        // A key or the wheel is the hand's own doing, and what it then finds under the pointer is what it means.
        page.ui.clickTwice("A1", [&] {
            // The condition is asked until it holds, so Shift may be pressed more than once;
            // pressed alone it triggers nothing on the page.
            page.ui.press(Qt::Key_Shift);
            return !page.ui.find("A1");
        });
        // A1 took the first press, and A2, which came up in its place, the second.
        QCOMPARE(page.log(), "A0;A1;A2;");
        page.ui.clickTwice("A3", [&] {
            const QPointF at(20, 20);
            // Two notches of a usual wheel, 120 each, towards the end of the page.
            QWheelEvent wheel(at, window.mapToGlobal(at), {}, {0, -240}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&window, &wheel);
            return !page.ui.find("A3");
        });
        // How far the wheel scrolls decides which button lies under the second press, so the
        // entries are counted instead of named: three from before, A3, and one more.
        QCOMPARE(page.log().count(';'), 5);
    }

    void menusSkipHiddenEntriesAndOpenSubmenus()
    {
        Page page(R"(
            MenuButton { tip: "More"; menu: AppMenu {
                MenuEntry { text: "Hidden"; shown: false; onTriggered: page.note(text) }
                MenuHeader { text: "Header" }
                MenuEntry { text: "First"; symbol: "star"; onTriggered: page.note(text) }
                MenuDivider {}
                AppMenu { title: "Gone"; shown: false }
                AppMenu { title: "Play as"
                    Repeater { model: ["Ann", "Bo"]
                        MenuEntry { required property string modelData; text: modelData; onTriggered: page.note(text) }
                    }
                }
            }}
            PillButton { text: "Tile"; RightClickMenu { menu: AppMenu { MenuEntry { text: "Copy"; onTriggered: page.note(text) } } } }
        )");
        page.ui.click("More");
        QVERIFY(page.ui.sees("First"));
        // find doesn't wait, so the absence of these two means something only because First has
        // been seen, and the menu is therefore open.
        QVERIFY(!page.ui.find("Hidden") && !page.ui.find("Gone"));
        // One step down from no selection reaches First, past the hidden entry and the header.
        // Return then triggers it, which gives the log its "First".
        page.ui.press(Qt::Key_Down);
        page.ui.press(Qt::Key_Return);
        QVERIFY(page.ui.lacks("First"));

        page.ui.click("More");
        // A click on a submenu's title opens it rather than closing the menu, and choosing Bo
        // closes the whole chain.
        page.ui.click("Play as");
        page.ui.click("Bo");
        QVERIFY(page.ui.lacks("First"));

        // By the keyboard, with the pointer where no menu opens: an entry that comes up under it is hovered, which
        // selects it, and that can happen at any frame between the keys.
        const QPoint aside{900, 600};
        QTest::mouseMove(&page.ui.window(), aside);
        page.ui.tabTo("More");
        // Space opens the menu, Up goes from no selection to the last entry, Play as, Right opens
        // its submenu, Left closes that again and Return opens it once more. Ann is then selected,
        // and the next Return triggers it.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_Return})
            page.ui.press(key);
        QVERIFY(page.ui.sees("Bo"));
        page.ui.press(Qt::Key_Return);
        QVERIFY(page.ui.find("More")->hasActiveFocus());

        page.ui.click("More");
        // With the mouse, resting on the title is enough to open the submenu, and moving to
        // another entry closes it while the menu stays.
        page.ui.hover("Play as");
        QVERIFY(page.ui.sees("Ann"));
        page.ui.hover("First");
        QVERIFY(page.ui.lacks("Ann"));
        page.ui.click("Play as");
        // A click outside closes menu and submenu together and triggers nothing. There is no item
        // to name at that point, so the click goes past the driver.
        QTest::mouseClick(&page.ui.window(), Qt::LeftButton, {}, aside);
        QVERIFY(page.ui.lacks("First") && page.ui.lacks("Ann"));

        // Its button closes it again, once, rather than closing it on the press and opening it on the click.
        page.ui.click("More");
        QVERIFY(page.ui.sees("First"));
        page.ui.click("More");
        QVERIFY(page.ui.lacks("First"));
        page.ui.click("More");
        QVERIFY(page.ui.sees("First"));
        page.ui.press(Qt::Key_Escape);
        QVERIFY(page.ui.lacks("First"));

        page.ui.rightClick("Tile");
        page.ui.click("Copy");
        // First by the keyboard, Bo by the mouse, Ann by the keyboard again and Copy by the right
        // button. The opening and closing in between leave no entry.
        QCOMPARE(page.log(), "First;Bo;Ann;Copy;");
    }

    void aMenuWithNoRoomBelowOpensAboveWhatOpenedIt()
    {
        // The window is 640 high, so the 520 of empty space leave at most 120 for the row and
        // whatever is to open below it.
        Page page(R"(
            Item { implicitHeight: 520 }
            Row {
                spacing: 12
                MenuButton { tip: "More"; menu: AppMenu { Repeater { model: 6
                    MenuEntry { required property int index; text: "Entry " + index } } } }
                DropDown { options: ["One", "Two", "Three", "Four"]; selection: "One" }
                PillButton { text: "Tile"; RightClickMenu { menu: AppMenu {
                    MenuEntry { text: "Copy" } MenuEntry { text: "Paste" } MenuEntry { text: "Share" } } } }
            }
        )");
        // Climbs from an entry to the popup that holds it. An entry that isn't there gives an
        // empty rectangle, so the loop below waits for the entry before it asks.
        const auto popupOf = [&](const Target &entry) {
            const QQuickItem *item = page.ui.find(entry);
            while (item && !item->inherits("QQuickPopupItem"))
                item = item->parentItem();
            return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
        };
        // A call through a member pointer gets no default arguments, which is why the place is
        // passed by hand. The DropDown is recognised by "Four", because "One" is also the text of
        // the closed control.
        const struct {
            Target control;
            void (UiDriver::*open)(const Target &, UiDriver::Place);
            Target entry;
        } menus[]{{"More", &UiDriver::click, "Entry 0"},
                  {"One", &UiDriver::click, "Four"},
                  {"Tile", &UiDriver::rightClick, "Copy"}};
        for (const auto &menu : menus) {
            const QQuickItem *control = page.ui.find(menu.control);
            // Measured before the menu opens, since that is what the popup has to stay clear of.
            const QRectF clicked = control->mapRectToScene(control->boundingRect());
            (page.ui.*menu.open)(menu.control, UiDriver::Place::current());
            QVERIFY(page.ui.sees(menu.entry));
            const QRectF popup = popupOf(menu.entry);
            // aim presses the centre of a control, so the popup's lower edge may come down to the
            // pointer but not past it. The check of the top keeps it from being pushed out of the
            // window instead.
            QVERIFY2(popup.bottom() <= clicked.center().y() && popup.top() >= 0, qPrintable(menu.control.name));
            // A right-click menu opens at the pointer, and so over its control, but never under the pointer.
            if (menu.open == &UiDriver::rightClick) {
                page.ui.press(Qt::Key_Escape);
            } else {
                QVERIFY2(!popup.intersects(clicked), qPrintable(menu.control.name));
                // These two close on a second click of their control, for which the control has to
                // be left uncovered.
                page.ui.click(menu.control);
            }
            QVERIFY(page.ui.lacks(menu.entry));
        }
    }

    void noTipShowsWhileAMenuIsOpen()
    {
        // Each menu opens over the wide button below its control.
        Page page(R"(
            MenuButton { tip: "More"; menu: AppMenu { MenuEntry { text: "First" } MenuEntry { text: "Second" } } }
            IconButton { symbol: "star"; tip: "Below more"; implicitWidth: 300; implicitHeight: 40 }
            PillButton { text: "Tile"; tip: "A tile"; RightClickMenu { menu: AppMenu {
                MenuEntry { text: "Copy" } MenuEntry { text: "Paste" } MenuEntry { text: "Share" } } } }
            IconButton { symbol: "star"; tip: "Below the tile"; implicitWidth: 300; implicitHeight: 40 }
        )");
        // The bubble, which waits out a delay before it shows.
        const auto hasTip = [&](const Target &control) {
            // Looks for the tip object among the control's children and not for its text on
            // screen, so that a tip still waiting out its delay is found as well.
            return std::ranges::any_of(page.ui.find(control)->children(),
                                       [](const QObject *child) { return child->inherits("QQuickToolTip"); });
        };
        // `covered` is the button that the opened menu lies over. Its own tip must not come up
        // either when the pointer passes there.
        const struct {
            Target control;
            QString tip;
            void (UiDriver::*open)(const Target &, UiDriver::Place);
            Target entry;
            Target covered;
        } menus[]{{"More", "More", &UiDriver::click, "First", "Below more"},
                  {"Tile", "A tile", &UiDriver::rightClick, "Copy", "Below the tile"}};
        // Parks the pointer away from the controls, so that the first hover really enters one.
        QTest::mouseMove(&page.ui.window(), {900, 600});
        for (const auto &menu : menus) {
            // Opened before the tip's delay is out, and then once the tip shows.
            for (const bool tipShown : {false, true}) {
                page.ui.hover(menu.control);
                QVERIFY(hasTip(menu.control));
                // seesPart waits until the bubble is up. In the first round the menu opens while
                // the tip is still pending, and that one must be dropped too.
                if (tipShown)
                    QVERIFY(page.ui.seesPart(menu.tip));
                (page.ui.*menu.open)(menu.control, UiDriver::Place::current());
                QVERIFY(page.ui.sees(menu.entry));
                QVERIFY2(!hasTip(menu.control), qPrintable(menu.tip));
                // The pointer goes over the menu, also where it covers another button, and back onto the control.
                for (const Target &spot : {menu.entry, menu.covered, menu.control}) {
                    // hover doesn't ask for a target to be enabled or uncovered, so it can send
                    // the pointer to a button that lies under the menu.
                    page.ui.hover(spot);
                    QVERIFY(page.ui.sees(menu.entry));
                    QVERIFY2(!hasTip(menu.control) && !hasTip(menu.covered), qPrintable(menu.tip));
                }
                page.ui.press(Qt::Key_Escape);
                QVERIFY(page.ui.lacks(menu.entry));
                // Back to the parking place, so that the next round starts with the pointer
                // entering the control anew.
                QTest::mouseMove(&page.ui.window(), {900, 600});
            }
        }
        // With the menus closed, tips work again; without this, a control that lost its tip for
        // good after its first menu would go unnoticed.
        page.ui.hover("More");
        QVERIFY(page.ui.seesPart("More"));
    }

    void focusComesBackToWhatOpenedAMenuAndThePageStays()
    {
        // The 1500 of empty space means the page has to scroll to reach the menu button, and the
        // 400 at the end keep that place from being simply the end of the page.
        Page page(R"(
            Field { placeholderText: "Join" }
            Item { implicitHeight: 1500 }
            MenuButton { objectName: "rowMenu"; menu: AppMenu {
                MenuEntry { text: "Rename…"; onTriggered: prompt.ask("old") }
                MenuEntry { text: "Sign out…"; onTriggered: confirm.ask() } } }
            DropDown { options: ["One", "Two"]; selection: "One" }
            Item { implicitHeight: 400 }
            PromptDialog { id: prompt; title: "Rename" }
            ConfirmDialog { id: confirm; title: "Sign out?"; action: "Sign out"; destructive: false }
        )");
        // The ScrollPage, which is the root's direct child and does the scrolling.
        auto *scroller = page.root->findChild<QQuickItem *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(scroller && scroller->inherits("QQuickFlickable"));
        const auto scrolled = [&] { return scroller->property("contentY").toReal(); };
        page.ui.click("Join");
        // Join, at the top, has the focus before the menu opens. Were the focus to go back there
        // afterwards, the page would jump, and the comparisons with `place` would show it.
        QVERIFY(page.ui.find("Join")->hasActiveFocus());

        page.ui.click("rowMenu");
        const qreal place = scrolled();
        // The button's centre lies below 1500, and aim puts it in the middle of a view 640 high,
        // so the position is beyond 1500 - 320 = 1180.
        QVERIFY(place > 1000);
        page.ui.click("Rename…");
        QVERIFY(page.ui.sees("promptField"));
        QCOMPARE(scrolled(), place);
        page.ui.click("Cancel");
        QVERIFY(page.ui.lacks("promptField"));
        QVERIFY(page.ui.find("rowMenu")->hasActiveFocus());
        // Everything so far was done with the mouse, so the button has the focus but shows no
        // ring.
        QVERIFY(!page.ui.property("rowMenu", "visualFocus").toBool());
        QCOMPARE(scrolled(), place);
        // A focus that shows no ring is no place of the keyboard's, and Return there presses nothing.
        page.ui.press(Qt::Key_Return);
        // Had Return pressed the button, its menu would be open and this entry would be found.
        QVERIFY(!page.ui.find("Rename…"));
        // Escape and Return are the keyboard, which is then left where it can be seen: Return in a field, or as the
        // shortcut of a dialog's default button.
        const struct {
            // One row for each way out by the keyboard: cancelling the prompt, submitting it from
            // its field, and accepting a dialog by its default button.
            Target entry;
            Qt::Key key;
            Target dialog;
        } closings[]{{"Rename…", Qt::Key_Escape, "promptField"},
                     {"Rename…", Qt::Key_Return, "promptField"},
                     {"Sign out…", Qt::Key_Return, "Sign out?"}};
        for (const auto &closing : closings) {
            // From a click elsewhere, so that the button has no ring of its own.
            page.ui.click("Join");
            // Opened and chosen from with the mouse, so a ring seen at the end can come only from
            // the key that closes the dialog.
            page.ui.click("rowMenu");
            page.ui.click(closing.entry);
            QVERIFY(page.ui.sees(closing.dialog));
            page.ui.press(closing.key);
            QVERIFY(page.ui.lacks(closing.dialog));
            QVERIFY(page.ui.find("rowMenu")->hasActiveFocus());
            // The opposite of the check after Cancel: the same button has the focus again, but a
            // key brought it there, and so the ring shows.
            QVERIFY(page.ui.property("rowMenu", "visualFocus").toBool());
            QCOMPARE(scrolled(), place);
        }

        // The same for a DropDown: the focus returns to it and the page keeps its place. "Two" is
        // awaited because "One" shows even while the list is closed.
        page.ui.click("Join");
        page.ui.click("One");
        QVERIFY(page.ui.sees("Two"));
        const qreal dropDownPlace = scrolled();
        page.ui.press(Qt::Key_Escape);
        QVERIFY(page.ui.lacks("Two"));
        QVERIFY(page.ui.find("One")->hasActiveFocus());
        QCOMPARE(scrolled(), dropDownPlace);
    }

    void dialogsKeepReturnAndEscapeFromThePageBehind()
    {
        // The default button and the Escape shortcut are there as detectors: a Return or Escape
        // that gets past an open dialog leaves "Play;" or "page escape;" in the log.
        Page page(R"(
            LaunchButton { text: "Play"; isDefault: true; onClicked: page.note(text) }
            Shortcut { sequence: "Escape"; onActivated: page.note("page escape") }
            PillButton { text: "Rename"; onClicked: prompt.ask("old", 7) }
            PillButton { text: "Remove"; onClicked: confirm.ask(8) }
            PillButton { text: "Fail"; onClicked: alert.message = "It broke" }
            PillButton { text: "Edit"; onClicked: sheet.open() }
            PromptDialog { id: prompt; onSubmitted: (text, subject) => page.note(text + subject) }
            ConfirmDialog { id: confirm; title: "Sure?"; action: "Do it"; onConfirmed: subject => page.note(subject) }
            Alert { id: alert; onDismissed: { message = ""; page.note("seen") } }
            Sheet { id: sheet; Column {
                TextBox { objectName: "notes" }
                PillButton { text: "Inner"; onClicked: confirm.ask(9) }
            }}
        )");
        page.ui.click("Rename");
        // The line break is typed as Return, which submits the prompt. The log's "new7" shows that
        // the typing replaced "old" and that the subject handed to ask came back.
        page.ui.type("new\n");
        page.ui.click("Remove");
        // Return confirms nothing in this dialog, unlike in one with `destructive: false`, and
        // doesn't reach Play either. Escape then closes it, and the 8 in the log comes from the
        // click on "Do it" alone.
        page.ui.press(Qt::Key_Return);
        page.ui.press(Qt::Key_Escape);
        page.ui.click("Remove");
        page.ui.click("Do it");
        // An alert leaves nothing to choose, so either key dismisses it, once each: "seen;seen;".
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            page.ui.click("Fail");
            QVERIFY(page.ui.sees("It broke"));
            page.ui.press(key);
        }

        page.ui.click("Edit");
        page.ui.fill("notes", "draft");
        page.ui.click("Inner");
        // Two layers are open, and Escape takes away only the upper one: the sheet stays, with its
        // draft. The 9 never reaches the log.
        page.ui.press(Qt::Key_Escape);
        QVERIFY(page.ui.lacks("Sure?") && page.ui.sees("draft"));
        page.ui.press(Qt::Key_Escape);
        page.ui.click("Edit");
        // The draft is gone once the sheet has been closed and opened again.
        QCOMPARE(page.ui.property("notes", "text"), "");
        page.ui.press(Qt::Key_Escape);

        // With nothing open, Return does reach the default button. This shows that its silence
        // until now was the dialogs' doing.
        page.ui.press(Qt::Key_Return);
        QCOMPARE(page.log(), "new7;8;seen;seen;Play;");
    }

    void markupInOutsideTextIsShownAsItsCharacters()
    {
        // Read as markup, the picture would fail to load, and that warning would fail the test.
        Page page(R"(
            id: list
            readonly property string name: "<img src=x><b>"
            IconButton { objectName: "hint"; symbol: "star"; tip: list.name }
            MenuButton { tip: "More"; menu: AppMenu { MenuEntry { text: list.name; onTriggered: ask.open() } } }
            ConfirmDialog { id: ask; title: list.name; message: list.name; action: list.name }
        )");
        page.ui.hover("hint");
        // This reads the text property, which would be the same if the text were rendered as
        // markup, so the proof lies in the warning that doesn't come.
        QVERIFY(page.ui.seesPart("<img src=x><b>"));
        page.ui.click("More");
        page.ui.click("<img src=x><b>");
        // The title, the message and the action of the dialog. The menu entry has gone with its
        // menu by now, and the tip with the pointer.
        QCOMPARE(page.ui.texts().count("<img src=x><b>"), 3);
    }

    void aLiftedOrPressedRoundedRectangleIsDrawnWhole()
    {
        // Sizes and scales under which Qt's software renderer has been seen to leave gaps between the pieces.
        Page page(R"(
            Grid {
                columns: 3; spacing: 16
                Repeater {
                    model: 12
                    Item {
                        required property int index
                        width: 335 + index * 0.37; height: 66 + index * 0.29
                        scale: Theme.scale([1.01, 0.97, 1.05][index % 3])
                        Rectangle {
                            objectName: "bar"; x: 16; y: 16; width: parent.width - 32; height: 34; radius: 9
                            color: "gray"; border.color: "silver"
                        }
                    }
                }
            }
        )");
        // Three columns of up to 339 with two gaps of 16 come to about 1049, more than the
        // driver's usual 980. The grab shows just the window, so a bar beyond its edge could not
        // be checked.
        page.ui.resize({1100, 420});
        QVERIFY(page.ui.sees("bar"));
        const QImage image = page.ui.grab();
        // find would give one item for the name, and here all twelve are wanted.
        QList<QQuickItem *> bars = ItemFinder::visibleItems(page.ui.window(), false);
        bars.removeIf([](const QQuickItem *item) { return item->objectName() != "bar"; });
        // Without this, a page that showed no bars would pass, as the loop would have nothing to
        // look at.
        QCOMPARE(bars.size(), 12);
        for (const QQuickItem *bar : bars) {
            // The outer pixel rectangle of the scaled bar, so that pixels it merely touches are
            // visited too and sorted out below.
            const QRect onScreen = bar->mapRectToScene(bar->boundingRect()).toAlignedRect();
            const qreal radius = bar->property("radius").toReal();
            for (int y = onScreen.top(); y <= onScreen.bottom(); ++y) {
                for (int x = onScreen.left(); x <= onScreen.right(); ++x) {
                    // Only what lies well inside the border and the corners' curves.
                    const QPointF at = bar->mapFromScene(QPointF(x + 0.5, y + 0.5));
                    // How far the point reaches into a corner's square, 0 outside it. With a
                    // radius of 9, the point (4, 4) gives 5 and 5, a distance of 7.07 from the
                    // curve's centre, which is over 9 - 3 = 6 and is skipped. The point (5, 5)
                    // gives 4 and 4, or 5.66, and is checked.
                    const qreal fromCornerX = std::max(radius - std::min(at.x(), bar->width() - at.x()), 0.0);
                    const qreal fromCornerY = std::max(radius - std::min(at.y(), bar->height() - at.y()), 0.0);
                    if (std::hypot(fromCornerX, fromCornerY) > radius - 3
                        || !bar->boundingRect().adjusted(3, 3, -3, -3).contains(at))
                        continue;
                    // "gray" is 0x80 in each channel. A gap would let the background through and
                    // miss that by more than the 2 allowed for rounding.
                    const int gray = qGray(image.pixel(x, y));
                    QVERIFY2(std::abs(gray - 0x80) <= 2, qPrintable(QString("%1 at %2, %3").arg(gray).arg(x).arg(y)));
                }
            }
        }
    }

    void remoteImagesLoadOnceAndOnlyFromTheWeb()
    {
        StandInServer server;
        // The path names the colour, so "/red" is answered with a red picture, and a picture that
        // ends up in the wrong place can be told by its pixels.
        server.route("GET", "/*",
                     [](const ServedRequest &request) { return Reply{.body = png(QColor(request.wildcards[0]))}; });
        Page page(R"(
            RemoteImage { objectName: "first"; implicitWidth: 40; implicitHeight: 40; radius: 20 }
            RemoteImage { objectName: "second"; implicitWidth: 40; implicitHeight: 40 }
        )");
        QQuickItem *first = page.ui.find("first");
        QQuickItem *second = page.ui.find("second");
        // Grabs the window anew each time, so the colour is that of the current frame.
        const auto pixel = [&](QPointF at) { return page.ui.grab().pixelColor(first->mapToScene(at).toPoint()); };

        // Holds back the first answer so that it arrives after the item has been given another
        // address; the late blue must not replace the red.
        server.hold("/blue");
        first->setProperty("url", server.url("/blue"));
        // Waits for the request to reach the server. Changed earlier, the address might never have
        // been asked for, and there would be no late answer to test.
        QVERIFY(eventually([&] { return server.heldCount() == 1; }));
        first->setProperty("url", server.url("/red"));
        second->setProperty("url", server.url("/red"));
        QVERIFY(eventually([&] { return second->property("loaded").toBool(); }));
        server.release();
        // Blue has now arrived and been cached, so the red found next has outlasted it and isn't
        // just early.
        QVERIFY(eventually([&] { return !page.engine.images().cached(server.url("/blue")).isNull(); }));
        QCOMPARE(pixel({20, 20}), QColor(Qt::red));
        // The item is 40 wide with a radius of 20, a circle. This point is about 27 from its
        // centre, so the page's background shows there.
        QCOMPARE(pixel({1, 1}), Theme::bg);
        // Two items asked for the same address, and one request served both.
        QCOMPARE(server.requests("/red").size(), 1);

        const QString local = page.core.folder.filePath("local.png");
        // The file is written and checked first, so that the empty result below comes from
        // refusing a local address and not from a missing picture.
        QVERIFY(QImage::fromData(png(Qt::green)).save(local));
        QVERIFY(awaited(page.engine.images().load(QUrl::fromLocalFile(local), {})).isNull());
        first->setProperty("url", server.url("/missing/picture"));
        // A picture that can't be had leaves the placeholder's colour, not the red that was there
        // before.
        QCOMPARE(pixel({20, 20}), Theme::surfaceHi);
    }
};

QTEST_MAIN(ThemeControlsTest)
#include "ThemeControlsTest.moc"
