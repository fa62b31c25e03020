/*
 * Ties each notifying property that a subclass declares to a repaint, so subclasses need no update
 * calls of their own.
 */
#include "views/theme/Drawing.h"

#include <QMetaProperty>

Drawing::Drawing(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void Drawing::componentComplete()
{
    QQuickPaintedItem::componentComplete();

    static const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("repaint()"));
    const QMetaObject *type = metaObject();
    // propertyCount() includes inherited properties, so starting from this class's count skips
    // those of QQuickItem, such as x and opacity.
    for (int index = staticMetaObject.propertyCount(); index < type->propertyCount(); ++index) {
        if (const QMetaProperty property = type->property(index); property.hasNotifySignal())
            connect(this, property.notifySignal(), this, slot);
    }
}
