#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class QQuickItem;
class QWindow;

/// Keeps a press of a pointer at rest for what it was pressing. When a press removes a row or closes a dialog, what
/// lay below comes up under the pointer, and the second click of a double click would act on it. So until the
/// pointer moves, the wheel turns or a key is pressed, a press goes through only to the control that the last one
/// went to; any other takes no part of it.
class RestingPointer : public QObject {
    Q_OBJECT

public:
    explicit RestingPointer(QObject *parent = nullptr);

    /// The item that a press at `scenePoint` goes to: the topmost one there that takes presses, as a button, a row or
    /// a modal popup's shade. Nothing where no item takes it.
    static QQuickItem *pressedAt(QQuickItem *root, QPointF scenePoint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// Whether the press should go through; remembers what it went to.
    bool admit(QWindow *window, QPointF scenePoint, QPointF globalPoint);

    QPointer<QWindow> m_window;
    QPointF m_at;
    bool m_pressed = false;
    QPointer<QQuickItem> m_target;
    /// The buttons whose press was kept back, whose release and double click go too.
    Qt::MouseButtons m_kept;
};
