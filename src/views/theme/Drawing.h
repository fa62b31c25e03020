#pragma once

#include <QQuickPaintedItem>

/// An item drawn with QPainter, which unlike a shader effect also works under software rendering. It repaints whenever
/// a property of its subclass changes.
class Drawing : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Drawing(QQuickItem *parent = nullptr);

protected:
    void componentComplete() override;

private slots:
    void repaint() { update(); }
};
