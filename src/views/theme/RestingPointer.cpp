#include "views/theme/RestingPointer.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {

/// A tap or drag handler takes presses for the item that holds it, which itself may take none.
bool takesPresses(const QQuickItem *item)
{
    if (item->acceptedMouseButtons() != Qt::NoButton)
        return true;
    return std::ranges::any_of(item->children(), [](const QObject *child) {
        return child->inherits("QQuickTapHandler") || child->inherits("QQuickDragHandler");
    });
}

} // namespace

RestingPointer::RestingPointer(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

QQuickItem *RestingPointer::pressedAt(QQuickItem *root, QPointF scenePoint)
{
    // As the window hands a press out: children before their parent, the topmost child first, skipping what is
    // hidden or disabled and what a clipping parent cuts off.
    if (!root->isVisible() || !root->isEnabled())
        return nullptr;
    const bool inside = root->contains(root->mapFromScene(scenePoint));
    if (root->clip() && !inside)
        return nullptr;
    QList<QQuickItem *> children = root->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem *pressed = pressedAt(*child, scenePoint))
            return pressed;
    }
    return inside && takesPresses(root) ? root : nullptr;
}

bool RestingPointer::admit(QWindow *window, QPointF scenePoint, QPointF globalPoint)
{
    auto *quickWindow = qobject_cast<QQuickWindow *>(window);
    QQuickItem *target = quickWindow ? pressedAt(quickWindow->contentItem(), scenePoint) : nullptr;
    if (m_pressed && window == m_window && globalPoint == m_at)
        return target == m_target;
    m_pressed = true;
    m_window = window;
    m_at = globalPoint;
    m_target = target;
    return true;
}

bool RestingPointer::eventFilter(QObject *watched, QEvent *event)
{
    // An event reaches its window before the items that the window hands it to.
    if (!watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        // Qt sends a move of its own before a press somewhere else, so a pointer that moved is always seen here.
        if (static_cast<QMouseEvent *>(event)->globalPosition() != m_at)
            m_pressed = false;
        return false;
    case QEvent::Wheel:
    case QEvent::KeyPress:
        m_pressed = false;
        return false;
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (admit(static_cast<QWindow *>(watched), press->scenePosition(), press->globalPosition()))
            return false;
        m_kept |= press->button();
        return true;
    }
    case QEvent::MouseButtonDblClick:
        return m_kept.testFlag(static_cast<QMouseEvent *>(event)->button());
    case QEvent::MouseButtonRelease: {
        const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
        const bool kept = m_kept.testFlag(button);
        m_kept.setFlag(button, false);
        return kept;
    }
    default:
        return false;
    }
}
