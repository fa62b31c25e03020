#pragma once

#include <QQuickItem>
#include <algorithm>

/// Tab visits a list's rows in the order in which they were made, whatever has been sorted or scrolled since.
class TabOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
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
