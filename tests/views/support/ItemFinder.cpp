/*
 * Walks a window's item tree down to what shows and picks from such a list the item that a name
 * fits best. visibleItems makes the list, whose order decides between equal matches, and find and
 * texts work on the list they are handed. Nothing is kept between calls, and a list holds bare
 * pointers, which are good only until the scene changes.
 */
#include "views/support/ItemFinder.h"

#include <algorithm>

namespace {

void collect(QQuickItem *item, QList<QQuickItem *> &items)
{
    // opacity() is the item's own and not multiplied by its parents', so the walk has to stop
    // here: a child of an item at 0 may itself report 1.
    if (!item->isVisible() || item->opacity() == 0)
        return;
    items.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, items);
}

bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

bool isControl(const QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput");
}

// In rising order of preference, since bestNamed takes the greatest: a button and the label inside
// it may both read "Play", and Control beats Text.
enum class Match { None, Text, ControlTip, ObjectName, Control };

Match match(const QQuickItem *item, const QString &name)
{
    const auto has = [&](const char *property) { return item->property(property).toString() == name; };
    if (isControl(item) && (item->objectName() == name || has("text") || has("placeholderText")))
        return Match::Control;
    if (item->objectName() == name)
        return Match::ObjectName;
    if (isControl(item) && has("tip"))
        return Match::ControlTip;
    return isText(item) && has("text") ? Match::Text : Match::None;
}

bool isNamed(const QQuickItem *item, const QString &name)
{
    return match(item, name) != Match::None;
}

QQuickItem *bestNamed(const QList<QQuickItem *> &items, const QString &name)
{
    // Of equal matches the first wins. With no match the first item comes back as None, hence the
    // second look at it.
    const auto best = std::ranges::max_element(items, {}, [&](const QQuickItem *item) { return match(item, name); });
    return best != items.end() && isNamed(*best, name) ? *best : nullptr;
}

} // namespace

QList<QQuickItem *> ItemFinder::visibleItems(const QQuickWindow &window, bool reachable)
{
    QList<QQuickItem *> popups;
    QList<QQuickItem *> page;
    for (QQuickItem *child : window.contentItem()->childItems()) {
        if (child->inherits("QQuickOverlay"))
            popups = child->childItems();
        else
            collect(child, page);
    }

    QList<QQuickItem *> items;
    for (qsizetype index = popups.size() - 1; index >= 0; --index) {
        QQuickItem *popup = popups[index];
        if (!popup->inherits("QQuickPopupItem") || popup->parent()->inherits("QQuickToolTip"))
            continue;
        collect(popup, items);
        if (reachable && popup->isVisible() && popup->parent()->property("modal").toBool())
            return items;
    }
    items += page;
    for (QQuickItem *popup : std::as_const(popups)) {
        if (!reachable && popup->parent() && popup->parent()->inherits("QQuickToolTip"))
            collect(popup, items);
    }
    return items;
}

QQuickItem *ItemFinder::find(const QList<QQuickItem *> &items, const Target &target)
{
    if (target.near.isEmpty())
        return bestNamed(items, target.name);

    QList<QQuickItem *> around;
    std::ranges::copy_if(items, std::back_inserter(around), [&](auto *item) { return isNamed(item, target.near); });
    // Outwards from all the items of that name at once, so that the closest pair wins.
    while (!around.isEmpty()) {
        for (QQuickItem *&ancestor : around) {
            QList<QQuickItem *> inside;
            collect(ancestor, inside);
            // collect knows nothing of modal popups, so an item that visibleItems left out as
            // covered is turned down here.
            if (QQuickItem *item = bestNamed(inside, target.name); item && items.contains(item))
                return item;
            ancestor = ancestor->parentItem();
        }
        // An item at the root has no parent; when no ancestor is left, the search ends.
        around.removeAll(nullptr);
    }
    return nullptr;
}

QStringList ItemFinder::texts(const QList<QQuickItem *> &items)
{
    QStringList texts;
    for (const QQuickItem *item : items) {
        if (isText(item))
            texts.append(item->property("text").toString());
    }
    texts.removeAll(QString());
    return texts;
}
