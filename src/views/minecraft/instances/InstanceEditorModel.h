/*
 * Presents the draft to QML through two signals: versionsChanged covers the version, the snapshot
 * switch and the list they shape, and `changed` the other values that can vary. Fields without a
 * setter are written straight by their MEMBER property, which signals only a value that differs.
 */
#pragma once

#include "minecraft/launch/MinecraftLauncher.h"
#include "views/minecraft/instances/LoaderPicker.h"

/// The form that creates an instance or changes one. It installs nothing.
class InstanceEditorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MinecraftViews makes it")
    Q_PROPERTY(bool isNew READ isNew CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int maxMemoryGB READ maxMemoryGB CONSTANT)
    Q_PROPERTY(LoaderPicker *loaders READ loaders CONSTANT)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(int memoryGB MEMBER m_memoryGB NOTIFY changed)
    Q_PROPERTY(QString jvmArgs MEMBER m_jvmArgs NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(QString versionId READ versionId WRITE setVersionId NOTIFY versionsChanged)
    Q_PROPERTY(bool showSnapshots MEMBER m_showSnapshots NOTIFY versionsChanged)
    Q_PROPERTY(bool hasVersions READ hasVersions NOTIFY versionsChanged)
    Q_PROPERTY(QVariantList versions READ versions NOTIFY versionsChanged)

public:
    /// `physicalMemory` is in bytes.
    InstanceEditorModel(MinecraftInstanceStore &store, MinecraftLauncher &launcher, qint64 physicalMemory,
                        const std::optional<MCInstance> &instance, QObject *parent);

    bool isNew() const { return !m_instance; }
    QString title() const;
    int maxMemoryGB() const;
    LoaderPicker *loaders() { return &m_loaders; }
    bool canSave() const;
    QString versionId() const { return m_versionId; }
    void setVersionId(const QString &id);
    bool hasVersions() const { return m_launcher.manifest().has_value(); }
    /// The picker's options. The chosen version stays among them whatever its type.
    QVariantList versions() const;

    // Does nothing unless canSave holds.
    Q_INVOKABLE void save();

signals:
    void changed();
    void versionsChanged();

private:
    void followManifest();

    MinecraftInstanceStore &m_store;
    MinecraftLauncher &m_launcher;
    // Declared before m_memoryGB, whose starting value is worked out from it; members are
    // initialised in this order.
    qint64 m_physicalGiB;
    // Empty for a new instance. Otherwise a copy from when the form opened, of which save uses
    // only the id.
    std::optional<MCInstance> m_instance;
    QString m_name;
    // Empty in a new instance until the manifest gives a latest release; canSave is false till
    // then.
    QString m_versionId;
    int m_memoryGB;
    QString m_jvmArgs;
    bool m_showSnapshots = false;
    LoaderPicker m_loaders;
};
