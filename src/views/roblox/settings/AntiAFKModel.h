#pragma once

#include "views/roblox/settings/RobloxSettingsServices.h"

#include <QtQml/qqmlregistration.h>

/// The Anti-AFK card, and the permission to control other applications that it shares with the alts' window size.
class AntiAFKModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RobloxSettingsViews makes it")
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY changed)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY changed)
    Q_PROPERTY(QStringList nudges READ nudges CONSTANT)
    Q_PROPERTY(QString nudge READ nudge WRITE setNudge NOTIFY changed)
    Q_PROPERTY(bool autoRejoin READ autoRejoin WRITE setAutoRejoin NOTIFY changed)
    Q_PROPERTY(QString rejoinHelp READ rejoinHelp NOTIFY changed)
    Q_PROPERTY(bool trusted READ trusted NOTIFY changed)
    Q_PROPERTY(bool offersAllow READ offersAllow NOTIFY changed)
    Q_PROPERTY(QString trustTitle READ trustTitle NOTIFY changed)
    Q_PROPERTY(QString afkStatus READ afkStatus NOTIFY changed)
    Q_PROPERTY(QString watching READ watching NOTIFY changed)

public:
    AntiAFKModel(const RobloxSettingsServices &services, QObject *parent);

    bool enabled() const { return m_use.antiAFK.enabled(); }
    void setEnabled(bool on) { m_use.antiAFK.setEnabled(on); }
    int interval() const { return m_use.antiAFK.interval(); }
    void setInterval(int minutes) { m_use.antiAFK.setInterval(minutes); }
    static QStringList nudges();
    QString nudge() const { return RobloxAntiAFK::label(m_use.antiAFK.nudge()); }
    void setNudge(const QString &label);
    bool autoRejoin() const { return m_use.rejoiner.enabled(); }
    void setAutoRejoin(bool on) { m_use.rejoiner.setEnabled(on); }
    QString rejoinHelp() const;

    bool trusted() const { return m_use.antiAFK.trusted(); }
    bool offersAllow() const { return !trusted() && m_use.desktop.hasSettingsPanes(); }
    QString trustTitle() const;
    /// The last nudge, or what keeps the nudges from being sent.
    QString afkStatus() const;
    QString watching() const;
    Q_INVOKABLE void allow();

signals:
    void changed();

private:
    RobloxSettingsServices m_use;
};
