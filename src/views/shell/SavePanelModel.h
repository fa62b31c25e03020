#pragma once

#include "core/Task.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The choice of a folder and a name for a text file.
class SavePanelModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString folder MEMBER m_folder NOTIFY changed)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QString fileName READ fileName NOTIFY changed)
    Q_PROPERTY(QUrl file READ file NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(QStringList subfolders MEMBER m_subfolders NOTIFY subfoldersChanged)

public:
    using QObject::QObject;

    /// The name, with ".txt" added where it lacks that.
    QString fileName() const;
    QUrl file() const;
    bool canSave() const;

    Q_INVOKABLE void suggest(const QUrl &file);
    Q_INVOKABLE void enter(const QString &subfolder);
    Q_INVOKABLE bool fileExists() const;

signals:
    void changed();
    void subfoldersChanged();

private:
    Task<> show(QString folder, CancelToken cancel);

    QString m_folder;
    QString m_name;
    QStringList m_subfolders;
    Latest m_listing;
};
