/*
 * Lets QML read and write the clipboard's plain text; both calls need a QGuiApplication to exist.
 */
#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QtQml/qqmlregistration.h>

class Clipboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static void copy(const QString &text) { QGuiApplication::clipboard()->setText(text); }
    Q_INVOKABLE static QString text() { return QGuiApplication::clipboard()->text(); }
};
