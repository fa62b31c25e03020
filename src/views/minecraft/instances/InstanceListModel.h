#pragma once

#include "minecraft/launch/MinecraftLauncher.h"
#include "views/theme/Retimer.h"
#include "views/theme/Rows.h"

/// "Minecraft 1.21 · Vanilla · 4 GB RAM", and what there is to say about playing it.
QString instanceSummary(const MCInstance &instance, const QDateTime &now);

/// `instances` in the order of the ids in `shown`, and those that aren't shown yet after them, in their own order.
QList<MCInstance> keepingPlaces(QList<MCInstance> instances, const QStringList &shown);

struct InstanceEntry {
    Q_GADGET
    Q_PROPERTY(QString instanceId MEMBER instanceId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(bool running MEMBER running)
    Q_PROPERTY(bool launching MEMBER launching)
    Q_PROPERTY(bool canPlay MEMBER canPlay)

public:
    QString instanceId;
    QString name;
    QString subtitle;
    bool running = false;
    bool launching = false;
    bool canPlay = true;
};

/// The instances, the most recent first.
class InstanceListModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MinecraftViews makes it")
    Q_PROPERTY(Rows *rows READ rows CONSTANT)
    /// While it holds, the rows keep their places, and the new order shows once it ends: Play makes its instance the
    /// most recent, and a second click on the same spot would otherwise start the instance that has come there.
    Q_PROPERTY(bool orderHeld READ orderHeld WRITE setOrderHeld NOTIFY orderHeldChanged)

public:
    InstanceListModel(MinecraftInstanceStore &store, MinecraftLauncher &launcher, platform::Desktop &desktop,
                      Clock &clock, QObject *parent);

    Rows *rows() { return &m_rows; }
    bool orderHeld() const { return m_orderHeld; }
    void setOrderHeld(bool held);

    Q_INVOKABLE void play(const QString &instanceId) { m_launcher.launch(QUuid(instanceId)); }
    Q_INVOKABLE void stop(const QString &instanceId) { m_launcher.stop(QUuid(instanceId)); }
    Q_INVOKABLE void openFolder(const QString &instanceId);
    /// A failure is shown in the page's alert.
    Q_INVOKABLE void remove(const QString &instanceId);

signals:
    void orderHeldChanged();

private:
    void refresh();

    MinecraftInstanceStore &m_store;
    MinecraftLauncher &m_launcher;
    platform::Desktop &m_desktop;
    Clock &m_clock;
    RowModel<InstanceEntry> m_rows;
    bool m_orderHeld = false;
    Retimer m_retimer;
};
