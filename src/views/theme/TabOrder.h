#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

/// Tab visits a list's rows in the order in which they were made, whatever has been sorted or scrolled since.
class TabOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Where the focus rests on no control, as on a page or a sheet that has just been made, gives it to the first
    /// control that Tab reaches inside `scope`, with its ring, as Tab would have. A control that holds the focus, as a
    /// field or a web page that the view gave it to, keeps it.
    Q_INVOKABLE static void focusFirst(QQuickItem *scope)
    {
        QQuickWindow *window = scope ? scope->window() : nullptr;
        if (!window)
            return;
        const QQuickItem *focused = window->activeFocusItem();
        const bool resting =
            !focused || focused == window->contentItem() || (focused->isFocusScope() && !focused->activeFocusOnTab());
        QQuickItem *first = scope->nextItemInFocusChain(true);
        if (resting && first && scope->isAncestorOf(first))
            first->forceActiveFocus(Qt::TabFocusReason);
    }

    /// Makes it visit the item's children from top to bottom, and from left to right.
    Q_INVOKABLE static void followLayout(QQuickItem *item)
    {
        QList<QQuickItem *> children = item->childItems();
        std::ranges::stable_sort(children, {},
                                 [](const QQuickItem *child) { return std::pair(child->y(), child->x()); });
        for (qsizetype next = 1; next < children.size(); ++next)
            children[next]->stackAfter(children[next - 1]);
    }
};
