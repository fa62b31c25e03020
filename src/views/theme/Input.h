#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What the person at the window does with the pointer.
class Input : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Input(QObject *parent = nullptr);

signals:
    /// The pointer moved over a window. An item that comes or goes under a pointer at rest moves nothing.
    void pointerMoved();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
