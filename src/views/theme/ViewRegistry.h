#pragma once

#include <QHash>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// Finds a view by name, so that one module can show another's without knowing it. `ViewLoader` shows what it finds.
class ViewRegistry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppViews owns the registry")

public:
    using QObject::QObject;

    /// `type` is a QML type with its module, such as "Oryn.Shell.LibraryHomeView". It is given `views`, the factory
    /// of its view-models.
    void add(const QString &name, const QString &type, QObject *views);

    Q_INVOKABLE bool has(const QString &name) const { return m_entries.contains(name); }
    Q_INVOKABLE QUrl source(const QString &name) const { return m_entries.value(name).source; }
    Q_INVOKABLE QObject *views(const QString &name) const { return m_entries.value(name).views; }

    static QUrl sourceOfType(QString type);

private:
    struct Entry {
        QUrl source;
        QObject *views = nullptr;
    };

    QHash<QString, Entry> m_entries;
};
