#include "Input.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt
        || key == Qt::Key_AltGr;
}

} // namespace

Input::Input(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool Input::eventFilter(QObject *watched, QEvent *event)
{
    // An event reaches its window before the items that the window hands it to.
    if (!watched->isWindowType())
        return false;
    bool keyboard = m_keyboard;
    switch (event->type()) {
    // A key that a shortcut takes reaches the window only as the offer to override the shortcut.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        // A modifier alone goes with a click as often as with a key.
        keyboard = keyboard || !isModifier(static_cast<QKeyEvent *>(event)->key());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        keyboard = false;
        break;
    case QEvent::MouseMove:
        emit pointerMoved();
        break;
    default:
        break;
    }
    if (keyboard != m_keyboard) {
        m_keyboard = keyboard;
        emit keyboardChanged();
    }
    return false;
}
