/*
 * Declares the QML element that shows one symbol. Writing `symbol` or `size` runs a setter, which
 * signals even when the value is the same, while `color` and `bold` are written straight to their
 * members and signal only on a change.
 */
#pragma once

#include "views/theme/Drawing.h"
#include "views/theme/Theme.h"

/// A symbol of Symbols.txt, sized to sit beside text of the same `size`.
class Icon : public Drawing {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString symbol MEMBER m_symbol WRITE setSymbol NOTIFY symbolChanged)
    Q_PROPERTY(qreal size MEMBER m_size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY colorChanged)
    Q_PROPERTY(bool bold MEMBER m_bold NOTIFY boldChanged)

public:
    explicit Icon(QQuickItem *parent = nullptr);

    static QStringList symbols();

    void setSymbol(const QString &symbol);
    void setSize(qreal size);
    void paint(QPainter *painter) override;

signals:
    void symbolChanged();
    void sizeChanged();
    void colorChanged();
    void boldChanged();

private:
    QString m_symbol;
    qreal m_size = 0;
    QColor m_color = Theme::text;
    bool m_bold = false;
};
