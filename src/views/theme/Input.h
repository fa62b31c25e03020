#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What the person at the window used last: the keyboard or the pointer.
class Input : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    /// Whether the last press was of a key rather than of a pointer's button.
    Q_PROPERTY(bool keyboard READ keyboard NOTIFY keyboardChanged)

public:
    explicit Input(QObject *parent = nullptr);

    bool keyboard() const { return m_keyboard; }

signals:
    void keyboardChanged();
    /// The pointer moved over a window. An item that comes or goes under a pointer at rest moves nothing.
    void pointerMoved();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_keyboard = false;
};
