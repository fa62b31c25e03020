/*
 * Drives a window with made-up mouse and key events and waits for what they bring about. A window
 * has to be shown or attached first, as the other methods work on it. Actions on a target go
 * through aim, which has require find the item, scrolls it into view and lets frames pass until it
 * holds still, and then yields the point to press. The first failure is recorded by fail, and from
 * then on waitFor asks its condition once instead of waiting, so the rest of the test function
 * runs out quickly. The pointer's last place is kept between actions, so that a press is preceded
 * by a real move.
 */
#include "views/support/UiDriver.h"

#include "views/theme/Theme.h"
#include "views/theme/ViewRegistry.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Bounds a single wait; an action made of several waits can take longer.
constexpr int patienceMs = 20'000;
// Ends the search in tabTo when the focus goes round without meeting the target.
constexpr int mostTabStops = 200;
/// Between the two clicks of a double click, as a hand makes it: what the first click started goes on meanwhile.
constexpr int doubleClickGapMs = 120;

/// Keeps a window from drawing while it lives, and has it draw what is due once it goes.
class HeldFrames : public QObject {
public:
    explicit HeldFrames(QQuickWindow *window)
        : m_window(window)
    {
        // A window draws when it gets an UpdateRequest event, so a filter that swallows those
        // keeps frames back while timers and other events go on.
        m_window->installEventFilter(this);
    }

    ~HeldFrames() override
    {
        m_window->removeEventFilter(this);
        // The swallowed request is lost, and without a new one the window could stay as it was
        // last drawn.
        if (m_held)
            m_window->requestUpdate();
    }

    Q_DISABLE_COPY_MOVE(HeldFrames)

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        if (event->type() != QEvent::UpdateRequest)
            return false;
        m_held = true;
        return true;
    }

private:
    QPointer<QQuickWindow> m_window;
    bool m_held = false;
};

void fail(const QString &message, UiDriver::Place place = UiDriver::Place::current())
{
    // What comes after the first failure tends to follow from it, so the first message is the one
    // kept.
    if (!QTest::currentTestFailed())
        QTest::qFail(qUtf8Printable(message), place.file_name(), int(place.line()));
}

QPointF centreIn(const QQuickItem *item, const QQuickItem *other)
{
    // With no other item, mapToItem gives scene coordinates, which is what aim asks for.
    return item->mapToItem(other, QPointF(item->width() / 2, item->height() / 2));
}

void scrollIntoView(const QQuickItem *item)
{
    // From the innermost flickable outwards. The centre is worked out anew for each axis and view,
    // because scrolling an inner view moves the item within the outer ones.
    for (QQuickItem *view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const auto value = [view](const QByteArray &name) { return view->property(name).toReal(); };
        const auto scroll = [&](const QByteArray &axis, const QByteArray &extent, qreal at, qreal room) {
            constexpr qreal margin = 20;
            if (at >= margin && at <= room - margin)
                return;
            // In a view 640 high with 2000 of content, origin and position 0, an item centred at
            // 900 gives first 0, last 1360 and a new position of 0 + 900 - 320 = 580, which puts
            // it in the middle. The max keeps last from falling below first when the content is
            // smaller than the view, as clamp needs its bounds in order.
            const qreal first = value("origin" + axis);
            const qreal last = first + std::max(0.0, value("content" + extent) - room);
            view->setProperty(QByteArray("content" + axis),
                              std::clamp(value("content" + axis) + at - room / 2, first, last));
        };
        scroll("X", "Width", centreIn(item, view).x(), view->width());
        scroll("Y", "Height", centreIn(item, view).y(), view->height());
    }
}

/// An item that has appeared since the last frame lies in its layout's corner, where it would take a click.
void finishLayouts(QQuickWindow &window)
{
    // Guarded pointers, in case polishing one layout does away with another that is still to come.
    QList<QPointer<QQuickItem>> layouts;
    for (QQuickItem *item : ItemFinder::visibleItems(window, false)) {
        if (item->inherits("QQuickLayout"))
            layouts << item;
    }
    for (const auto &layout : std::as_const(layouts)) {
        if (layout)
            layout->ensurePolished();
    }
}

} // namespace

UiDriver::UiDriver()
{
    // Importing the web engine makes Qt 6.4 warn about three of its own types: "… should not use it as a QML type." And
    // when it is loaded after the application under a renderer other than OpenGL, it asks to have been told of that
    // before: "… using QQuickWindow::setGraphicsApi before constructing QGuiApplication."
    QTest::failOnWarning(QRegularExpression(
        R"(\.qml\b|QML(?! type\.)|QQml|QQuick(?!Window::setGraphicsApi before)|Qt Quick|<Unknown File>|QPainter|QFont)"));
}

UiDriver::~UiDriver() = default;

QQuickItem *UiDriver::load(QQmlEngine &engine, const QString &type, const QVariantMap &properties)
{
    QQmlComponent component(&engine, ViewRegistry::sourceOfType(type));
    return show(component, properties);
}

QQuickItem *UiDriver::loadSource(QQmlEngine &engine, const QByteArray &qml, const QVariantMap &properties)
{
    QQmlComponent component(&engine);
    // The name makes a warning from inline code contain ".qml", which the constructor's pattern
    // catches.
    component.setData(qml, QUrl("qrc:/Inline.qml"));
    return show(component, properties);
}

QQuickItem *UiDriver::show(QQmlComponent &component, const QVariantMap &properties)
{
    // The page hangs in the old window's contentItem, so it goes before that window does.
    m_page.reset();
    m_ownWindow = std::make_unique<QQuickWindow>();
    m_ownWindow->setColor(Theme::bg);
    m_ownWindow->resize(980, 640);
    attach(*m_ownWindow);

    QVariantMap initial = properties;
    // Given at creation rather than set afterwards, so that the page's first bindings already see
    // the parent and the final size.
    initial.insert("parent", QVariant::fromValue(m_window->contentItem()));
    initial.insert("width", m_window->width());
    initial.insert("height", m_window->height());
    if (!component.isReady())
        qFatal("%s", qUtf8Printable(component.errorString()));
    m_page.reset(component.createWithInitialProperties(initial));
    auto *page = qobject_cast<QQuickItem *>(m_page.get());
    if (!page)
        fail("The page didn't load: " + component.errorString());
    settle();
    return page;
}

void UiDriver::attach(QQuickWindow &window)
{
    m_window = &window;
    window.show();
    window.requestActivate();
    if (!QTest::qWaitForWindowActive(&window, patienceMs))
        fail("The window didn't become active");
}

void UiDriver::resize(QSize size)
{
    m_window->resize(size);
    // The window system may apply a size later than asked. The page was given plain numbers and no
    // bindings for its size, so it has to be resized by hand; an attached window has no such page.
    waitFor([&] { return m_window->contentItem()->size() == size; }, "the new size");
    if (auto *page = qobject_cast<QQuickItem *>(m_page.get()))
        page->setSize(size);
    settle();
}

bool UiDriver::sees(const Target &target)
{
    return waitFor([&] { return find(target) != nullptr; }, target.name);
}

bool UiDriver::seesPart(const QString &text)
{
    return waitFor([&] { return !texts().filter(text).isEmpty(); }, text);
}

bool UiDriver::lacks(const Target &target)
{
    return waitFor([&] { return find(target) == nullptr; }, target.name + " to go");
}

QQuickItem *UiDriver::find(const Target &target) const
{
    // Takes in what a modal popup covers too: a hit means that the item shows, not that it can be
    // clicked.
    return ItemFinder::find(ItemFinder::visibleItems(*m_window, false), target);
}

QStringList UiDriver::texts() const
{
    return ItemFinder::texts(ItemFinder::visibleItems(*m_window, false));
}

QVariant UiDriver::property(const Target &target, const char *name, Place place)
{
    // Asks for no usable item, or isEnabled would wait for a disabled one to become enabled and
    // could never answer false.
    const QQuickItem *item = require(target, false, place);
    return item ? item->property(name) : QVariant();
}

bool UiDriver::isEnabled(const Target &target, Place place)
{
    return property(target, "enabled", place).toBool();
}

void UiDriver::scrollTo(const Target &target, Place place)
{
    aim(target, false, place);
}

void UiDriver::click(const Target &target, Place place)
{
    if (const auto point = aim(target, true, place))
        QTest::mouseClick(m_window, Qt::LeftButton, {}, *point);
}

void UiDriver::clickBeforeAFrame(const Target &target, const std::function<bool()> &condition, Place place)
{
    // Before the frames are held, since aim waits for frames to pass.
    const auto point = aim(target, true, place);
    if (!point)
        return;
    // The window draws nothing until the condition holds, whatever else runs meanwhile: the web layer hands its
    // answers over from timers too. QTest's click would go on to handle what is waiting, and so draw a frame.
    const HeldFrames held(m_window);
    const QPointF global = m_window->mapToGlobal(QPointF(*point));
    qt_handleMouseEvent(m_window, *point, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {},
                        ++QTest::lastMouseTimestamp);
    qt_handleMouseEvent(m_window, *point, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {},
                        ++QTest::lastMouseTimestamp);
    // Puts the clock past the double click interval, so that the next press isn't paired with this
    // one.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    const QDeadlineTimer deadline(patienceMs);
    while (!condition()) {
        if (deadline.hasExpired()) {
            fail(u"Nothing that was awaited came after clicking \"%1\""_s.arg(target.name), place);
            return;
        }
        QCoreApplication::processEvents();
    }
}

void UiDriver::rightClick(const Target &target, Place place)
{
    if (const auto point = aim(target, true, place))
        QTest::mouseClick(m_window, Qt::RightButton, {}, *point);
}

void UiDriver::doubleClick(const Target &target, const std::function<bool()> &between, Place place)
{
    if (const auto point = aim(target, true, place))
        pressTwice(*point, between, doubleClickGapMs);
}

void UiDriver::clickTwice(const Target &target, const std::function<bool()> &between, Place place)
{
    if (const auto point = aim(target, true, place))
        clickTwice(*point, between);
}

void UiDriver::clickTwice(QPoint point, const std::function<bool()> &between)
{
    // Only the time stamp of the second press grows: with an interval of 400 the gap is 401,
    // without that much real waiting.
    pressTwice(point, between, QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1);
}

void UiDriver::pressTwice(QPoint point, const std::function<bool()> &between, int gapMs)
{
    moveTo(point);
    const QPointF global = m_window->mapToGlobal(QPointF(point));
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons, ulong after) {
        // Say the clock stands at 1000: the first press is at 1001 and its release at 1002. A gap
        // of 120 puts the second press at 1122, within an interval of 400, and a gap of 401 puts
        // it at 1403, beyond it.
        QTest::lastMouseTimestamp += after;
        qt_handleMouseEvent(m_window, point, global, buttons, Qt::LeftButton, type, {}, QTest::lastMouseTimestamp);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton, 1);
    send(QEvent::MouseButtonRelease, Qt::NoButton, 1);
    QTest::qWait(doubleClickGapMs);
    if (between) {
        if (!waitFor(between, "what the first click started"))
            fail("The first click of the double click didn't do what was awaited");
        settle();
    }
    // By the events' own times, so that the window takes the second press for a double click or not.
    send(QEvent::MouseButtonPress, Qt::LeftButton, gapMs);
    send(QEvent::MouseButtonRelease, Qt::NoButton, 1);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    QCoreApplication::processEvents();
}

void UiDriver::hover(const Target &target, Place place)
{
    if (const auto point = aim(target, false, place))
        moveTo(*point);
}

void UiDriver::moveTo(QPoint point)
{
    // A move to where the pointer already is would be no move, so it first steps one pixel aside:
    // to the left, or to the right at x = 0 to stay in the window.
    if (m_pointer == point)
        QTest::mouseMove(m_window, point + QPoint(point.x() > 0 ? -1 : 1, 0));
    QTest::mouseMove(m_window, point);
    m_pointer = point;
}

void UiDriver::fill(const Target &target, const QString &text, Place place)
{
    click(target, place);
    press(Qt::Key_A, Qt::ControlModifier);
    // Typing nothing would leave the selected text standing.
    if (text.isEmpty())
        press(Qt::Key_Backspace);
    type(text);
}

void UiDriver::tabTo(const Target &target, Place place)
{
    const QPointer item = require(target, true, place);
    for (int stop = 0; item && stop < mostTabStops; ++stop) {
        press(Qt::Key_Tab);
        const QQuickItem *focused = m_window->activeFocusItem();
        // The name may have matched a label inside the control that takes the focus, or an item
        // around it, so kinship in either direction counts. The Tab stop check leaves out items
        // that merely hold the focus for others.
        if (focused && focused->activeFocusOnTab()
            && (focused == item || focused->isAncestorOf(item) || item->isAncestorOf(focused)))
            return;
    }
    fail("Tab never reaches " + target.name, place);
}

void UiDriver::type(const QString &text)
{
    for (const char32_t character : text.toUcs4()) {
        // Qt's codes for letters are those of the capitals: 'a' is sent as Key_A, while the
        // event's text keeps the small letter. UCS-4 makes a character outside the basic plane one
        // key event instead of two halves.
        const Qt::Key key = character == '\n' ? Qt::Key_Return : Qt::Key(QChar::toUpper(character));
        QTest::sendKeyEvent(QTest::Click, m_window.data(), key, QString::fromUcs4(&character, 1), Qt::NoModifier);
    }
}

void UiDriver::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window, key, modifiers);
}

QImage UiDriver::grab()
{
    settle();
    return m_window->grabWindow();
}

/// Items get their places just before a frame is drawn.
void UiDriver::settle()
{
    // The spy has to listen before the frame is asked for, and the frame has to be asked for
    // because a window at rest draws none.
    QSignalSpy frame(m_window.data(), &QQuickWindow::afterAnimating);
    m_window->update();
    frame.wait(patienceMs);
}

bool UiDriver::waitFor(const std::function<bool()> &condition, const QString &what)
{
    if (QTest::currentTestFailed())
        return condition();
    if (QTest::qWaitFor(condition, patienceMs))
        return true;
    qInfo().noquote() << "Gave up waiting for" << what << "\nOn screen:" << texts().join(" | ");
    return false;
}

QQuickItem *UiDriver::require(const Target &target, bool usable, Place place)
{
    QQuickItem *item = nullptr;
    // Leaves its last find in item, so that after a timeout the message can tell a disabled target
    // from one that is missing or covered.
    const auto found = [&] {
        item = ItemFinder::find(ItemFinder::visibleItems(*m_window, usable), target);
        return item && (!usable || item->isEnabled());
    };
    if (waitFor(found, target.name))
        return item;
    fail(u"\"%1\" is %2"_s.arg(target.name, item ? u"disabled"_s : u"not there"_s), place);
    return nullptr;
}

std::optional<QPoint> UiDriver::aim(const Target &target, bool usable, Place place)
{
    // The target may still be moving, or be made anew; it is ready once a frame has left it where it was.
    while (const QPointer item = require(target, usable, place)) {
        scrollIntoView(item);
        const QPointF before = item ? centreIn(item, nullptr) : QPointF();
        // Hovers before the position is compared, so that a change of layout caused by the hover
        // counts as movement and leads to another round.
        if (usable && m_window->contentItem()->contains(before))
            moveTo(before.toPoint());
        settle();
        finishLayouts(*m_window);
        // Gone, hidden or moved during the frame: the target is looked up again from the start,
        // since it may by now be another item of the same name.
        if (!item || !item->isVisible() || centreIn(item, nullptr) != before)
            continue;
        if (m_window->contentItem()->contains(before))
            return before.toPoint();
        fail(u"\"%1\" is outside the window"_s.arg(target.name), place);
        break;
    }
    return std::nullopt;
}
