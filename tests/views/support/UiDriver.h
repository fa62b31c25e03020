#pragma once

#include "views/support/ItemFinder.h"

#include <QPointer>
#include <QQmlEngine>

#include <functional>
#include <source_location>

/// Uses a window as a person would, with real mouse and key events. Any QML warning fails the test function that made
/// the driver.
///
/// An action waits until its target is there, enabled and not behind a sheet, and scrolls it into view. When it never
/// is, the test fails with the texts on screen, and later actions return at once.
class UiDriver {
public:
    using Place = std::source_location;

    UiDriver();
    ~UiDriver();

    /// Shows one QML type, such as "Oryn.Theme.Card", in a window of its own. The engine must outlive the driver.
    QQuickItem *load(QQmlEngine &engine, const QString &type, const QVariantMap &properties = {});
    QQuickItem *loadSource(QQmlEngine &engine, const QByteArray &qml, const QVariantMap &properties = {});
    void attach(QQuickWindow &window);
    QQuickWindow &window() const { return *m_window; }
    void resize(QSize size);

    /// These wait; when they give up they log what is on screen.
    [[nodiscard]] bool sees(const Target &target);
    [[nodiscard]] bool seesPart(const QString &text);
    [[nodiscard]] bool lacks(const Target &target);

    /// These don't wait.
    QQuickItem *find(const Target &target) const;
    QStringList texts() const;

    /// These wait for the target to be there.
    QVariant property(const Target &target, const char *name, Place place = Place::current());
    bool isEnabled(const Target &target, Place place = Place::current());
    void scrollTo(const Target &target, Place place = Place::current());

    void click(const Target &target, Place place = Place::current());
    /// Clicks, then takes in what comes but runs no timer, and so draws no frame, until `condition` holds: as when an
    /// answer comes before the window has drawn what the click changed.
    void clickBeforeAFrame(const Target &target, const std::function<bool()> &condition,
                           Place place = Place::current());
    void rightClick(const Target &target, Place place = Place::current());
    /// The second press comes within the interval of a double click by its time, and once `between` holds, as when
    /// what the first click started is done before the hand presses again.
    void doubleClick(const Target &target, const std::function<bool()> &between = {}, Place place = Place::current());
    /// Clicks twice without moving, the second time once `between` holds and just after the interval of a double
    /// click: a double click of a hand slower than the system's setting, which the window takes for two clicks.
    void clickTwice(const Target &target, const std::function<bool()> &between, Place place = Place::current());
    /// At a point of the window, as on a web page.
    void clickTwice(QPoint point, const std::function<bool()> &between);
    void hover(const Target &target, Place place = Place::current());
    /// Clicks a field and replaces its text.
    void fill(const Target &target, const QString &text, Place place = Place::current());
    /// Presses Tab until the target has the focus.
    void tabTo(const Target &target, Place place = Place::current());
    void type(const QString &text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    QImage grab();
    /// Waits for the next frame, before which items take their places and what came under a pointer at rest is
    /// hovered.
    void settle();

private:
    QQuickItem *show(QQmlComponent &component, const QVariantMap &properties);
    bool waitFor(const std::function<bool()> &condition, const QString &what);
    QQuickItem *require(const Target &target, bool usable, Place place);
    std::optional<QPoint> aim(const Target &target, bool usable, Place place);
    /// A hand that goes to the next control moves, even where that control lies where the last one did.
    void moveTo(QPoint point);
    void pressTwice(QPoint point, const std::function<bool()> &between, int gapMs);

    QPointer<QQuickWindow> m_window;
    std::optional<QPoint> m_pointer;
    std::unique_ptr<QQuickWindow> m_ownWindow;
    std::unique_ptr<QObject> m_page;
};
