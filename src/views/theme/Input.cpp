#include "Input.h"

#include <QCoreApplication>
#include <QEvent>

Input::Input(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool Input::eventFilter(QObject *watched, QEvent *event)
{
    // An event reaches its window before the items that the window hands it to.
    if (watched->isWindowType() && event->type() == QEvent::MouseMove)
        emit pointerMoved();
    return false;
}
