#pragma once

#include <QQuickItem>
#include <QQuickWindow>

/// Names an item on screen by its objectName, its whole text, its placeholder or its tooltip.
struct Target {
    Target(const char *name)
        : name(name)
    {
    }
    /// Of several such items, the one that is closest in the item tree to the item named `near`: a row's button.
    Target(QString name, QString near = {})
        : name(std::move(name))
        , near(std::move(near))
    {
    }

    QString name;
    QString near;
};

namespace ItemFinder {

/// The visible items, those of the topmost popup first. With `reachable`, none that a modal popup covers.
QList<QQuickItem *> visibleItems(const QQuickWindow &window, bool reachable);
/// A control with that text is preferred to one with that tooltip, and both to a mere text.
QQuickItem *find(const QList<QQuickItem *> &items, const Target &target);
QStringList texts(const QList<QQuickItem *> &items);

} // namespace ItemFinder
