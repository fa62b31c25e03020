#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The palette and the type sizes. They are fixed: Oryn is dark whatever the system's appearance.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor chrome MEMBER chrome CONSTANT)
    Q_PROPERTY(QColor bg MEMBER bg CONSTANT)
    Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
    Q_PROPERTY(QColor surfaceHi MEMBER surfaceHi CONSTANT)
    Q_PROPERTY(QColor stroke MEMBER stroke CONSTANT)
    Q_PROPERTY(QColor text MEMBER text CONSTANT)
    Q_PROPERTY(QColor muted MEMBER muted CONSTANT)
    Q_PROPERTY(QColor faint MEMBER faint CONSTANT)
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT)
    Q_PROPERTY(QColor onAccent MEMBER onAccent CONSTANT)
    Q_PROPERTY(QColor accentSoft MEMBER accentSoft CONSTANT)
    Q_PROPERTY(QColor success MEMBER success CONSTANT)
    Q_PROPERTY(QColor info MEMBER info CONSTANT)
    Q_PROPERTY(QColor warning MEMBER warning CONSTANT)
    Q_PROPERTY(QColor danger MEMBER danger CONSTANT)
    Q_PROPERTY(QColor robloxAccent MEMBER robloxAccent CONSTANT)
    Q_PROPERTY(int title2 MEMBER title2 CONSTANT)
    Q_PROPERTY(int title3 MEMBER title3 CONSTANT)
    Q_PROPERTY(int headline MEMBER headline CONSTANT)
    Q_PROPERTY(int body MEMBER body CONSTANT)
    Q_PROPERTY(int callout MEMBER callout CONSTANT)
    Q_PROPERTY(int caption MEMBER caption CONSTANT)
    Q_PROPERTY(int pageWidth MEMBER pageWidth CONSTANT)

public:
    static constexpr QColor chrome{0x0F, 0x10, 0x13};
    static constexpr QColor bg{0x16, 0x18, 0x1C};
    static constexpr QColor surface{0x21, 0x23, 0x28};
    static constexpr QColor surfaceHi{0x2C, 0x2F, 0x36};
    static constexpr QColor stroke{0xFF, 0xFF, 0xFF, 15};
    static constexpr QColor text{0xEC, 0xF9, 0xFB};
    static constexpr QColor muted{0xB0, 0xBA, 0xC5};
    static constexpr QColor faint{0x7D, 0x87, 0x94};
    static constexpr QColor accent{0x1B, 0xD9, 0x6A};
    static constexpr QColor onAccent{0x08, 0x13, 0x0C};
    static constexpr QColor accentSoft{0x1B, 0xD9, 0x6A, 36};
    static constexpr QColor success = accent;
    static constexpr QColor info{0x4F, 0x9C, 0xFF};
    static constexpr QColor warning{0xFF, 0xA3, 0x47};
    static constexpr QColor danger{0xFF, 0x49, 0x6E};
    static constexpr QColor robloxAccent = accent;

    static constexpr int title2 = 17;
    static constexpr int title3 = 15;
    static constexpr int headline = 13;
    static constexpr int body = 13;
    static constexpr int callout = 12;
    static constexpr int caption = 10;
    /// The widest that a page grows, its margins included: on a wide screen its column stays in the middle.
    static constexpr int pageWidth = 1100;

    /// `weight` is a `QFont::Weight`.
    Q_INVOKABLE static QFont font(qreal size, int weight = QFont::Normal, bool mono = false);
    /// The colour at a fraction of its own opacity.
    Q_INVOKABLE static QColor alpha(QColor color, qreal opacity);
    Q_INVOKABLE static QColor brighter(const QColor &color, qreal amount);
    /// The scale of an item that grows or shrinks a little when hovered or pressed. Qt's software renderer draws a
    /// rounded rectangle from pieces that come apart under a scale, so there the item keeps its size.
    Q_INVOKABLE static qreal scale(qreal factor);
};
