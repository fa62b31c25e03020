/*
 * Presents the services' settings to QML as properties. Getters read from the service at each call
 * and setters pass the value on, so two pages open at once would show the same state. Values that
 * can change share one changed() signal, which the model emits when a followed service reports a
 * change or after it has retuned the alts. Texts that depend on the platform come from its wording
 * and are constant.
 */
#pragma once

#include "platform/Wording.h"
#include "views/roblox/settings/RobloxSettingsServices.h"

#include <QtQml/qqmlregistration.h>

/// The Roblox settings page. It keeps nothing: every value is its service's, which stores a change at once.
class RobloxSettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("RobloxSettingsViews makes it")
    Q_PROPERTY(bool canHandleLinks MEMBER m_canHandleLinks CONSTANT)
    Q_PROPERTY(QString linksHelp READ linksHelp CONSTANT)
    Q_PROPERTY(bool handlesLinks READ handlesLinks WRITE setHandlesLinks NOTIFY changed)
    Q_PROPERTY(bool lockVersion READ lockVersion WRITE setLockVersion NOTIFY changed)
    Q_PROPERTY(bool multiInstance READ multiInstance WRITE setMultiInstance NOTIFY changed)
    Q_PROPERTY(QStringList paces READ paces CONSTANT)
    Q_PROPERTY(QString pace READ pace WRITE setPace NOTIFY changed)

    Q_PROPERTY(bool discordEnabled READ discordEnabled NOTIFY changed)
    Q_PROPERTY(bool showGame READ showGame WRITE setShowGame NOTIFY changed)
    Q_PROPERTY(bool showJoin READ showJoin WRITE setShowJoin NOTIFY changed)

    Q_PROPERTY(bool lowGraphicsAlts READ lowGraphicsAlts WRITE setLowGraphicsAlts NOTIFY changed)
    Q_PROPERTY(QStringList altWindows READ altWindows CONSTANT)
    Q_PROPERTY(QString altWindow READ altWindow WRITE setAltWindow NOTIFY changed)
    Q_PROPERTY(bool resizesAlts READ resizesAlts NOTIFY changed)
    Q_PROPERTY(bool altBackground READ altBackground WRITE setAltBackground NOTIFY changed)
    Q_PROPERTY(int altFPS READ altFPS WRITE setAltFPS NOTIFY changed)
    Q_PROPERTY(QString altWindowHelp READ altWindowHelp CONSTANT)
    Q_PROPERTY(QString altWindowTrustHelp READ altWindowTrustHelp CONSTANT)
    Q_PROPERTY(QString altBackgroundHelp READ altBackgroundHelp CONSTANT)

    Q_PROPERTY(QString appLoginTitle READ appLoginTitle NOTIFY changed)
    Q_PROPERTY(bool appLoginIsAlt READ appLoginIsAlt NOTIFY changed)
    Q_PROPERTY(bool protecting READ protecting NOTIFY changed)
    Q_PROPERTY(bool lookupRegion READ lookupRegion WRITE setLookupRegion NOTIFY changed)

    Q_PROPERTY(QString appManagementTitle READ appManagementTitle CONSTANT)
    Q_PROPERTY(QString appManagementHelp READ appManagementHelp CONSTANT)
    Q_PROPERTY(bool hasSettingsPanes READ hasSettingsPanes CONSTANT)

public:
    // Copies the bundle of references, so the caller's struct may go away, but the services in it
    // must outlive the model.
    RobloxSettingsModel(const RobloxSettingsServices &services, QObject *parent);

    // Explains the switch where links can be handled, and why there is none where they can't.
    QString linksHelp() const;
    bool handlesLinks() const { return m_use.launcher.isDefaultHandler(); }
    /// Only asks; the switch moves once the system has agreed.
    void setHandlesLinks(bool on) { m_use.launcher.setDefaultHandler(on); }
    // Stored by the flag store along with the low graphics and FPS settings for alts; the store's
    // settingsChanged reports all three.
    bool lockVersion() const { return m_use.app.flags.lockVersion(); }
    void setLockVersion(bool on) { m_use.app.flags.setLockVersion(on); }
    bool multiInstance() const { return m_use.launcher.multiInstance(); }
    void setMultiInstance(bool on) { m_use.launcher.setMultiInstance(on); }
    // The labels for the chips, built from the same label function as pace(), so that the current
    // value can be matched with its chip by text.
    static QStringList paces();
    QString pace() const { return paceLabel(m_use.launcher.pace()); }
    void setPace(const QString &label);

    // Can only be read here, while the two details below it can be set as well.
    bool discordEnabled() const { return m_use.discord.enabled(); }
    bool showGame() const { return m_use.discord.showGame(); }
    void setShowGame(bool on) { m_use.discord.setShowGame(on); }
    bool showJoin() const { return m_use.discord.showJoin(); }
    void setShowJoin(bool on) { m_use.discord.setShowJoin(on); }

    bool lowGraphicsAlts() const { return m_use.app.flags.lowGraphicsAlts(); }
    void setLowGraphicsAlts(bool on) { m_use.app.flags.setLowGraphicsAlts(on); }
    static QStringList altWindows();
    QString altWindow() const { return RobloxWindowSizer::label(m_use.app.sizer.preset()); }
    // Takes a label from altWindows(). Besides storing the preset it applies it to the alts that
    // are open.
    void setAltWindow(const QString &label);
    // Derived from the preset and not stored: false for Off, true for any other. It changes along
    // with altWindow.
    bool resizesAlts() const { return m_use.app.sizer.preset() != RobloxWindowSizer::Preset::Off; }
    bool altBackground() const { return m_use.app.tuner.background(); }
    // Like setAltWindow(), it reaches open alts at once and emits changed() itself.
    void setAltBackground(bool on);
    int altFPS() const { return m_use.app.flags.altFPS(); }
    void setAltFPS(int fps) { m_use.app.flags.setAltFPS(fps); }
    static QString altWindowHelp() { return platform::wording().altWindowSizeHelp; }
    static QString altWindowTrustHelp() { return platform::wording().accessibilityForAltWindows; }
    static QString altBackgroundHelp() { return platform::wording().backgroundPriorityHelp; }

    // Names the account the Roblox app is signed in with, or says that there is none.
    QString appLoginTitle() const;
    // True when the app's login is one of the stored alts for Roblox.
    bool appLoginIsAlt() const;
    // Read only; the login guard decides it and announces it through protectingChanged.
    bool protecting() const { return m_use.app.loginGuard.protecting(); }
    bool lookupRegion() const { return m_use.activity.lookupRegion(); }
    void setLookupRegion(bool on) { m_use.activity.setLookupRegion(on); }

    static QString appManagementTitle() { return platform::wording().appManagementTitle; }
    static QString appManagementHelp() { return platform::wording().appManagementHelp; }
    // Tells the page whether to offer openAppManagement(), which doesn't check this itself.
    bool hasSettingsPanes() const { return m_use.desktop.hasSettingsPanes(); }
    Q_INVOKABLE void openAppManagement() { m_use.desktop.openSettings(platform::SettingsPane::AppManagement); }
    Q_INVOKABLE void openLogs() { m_use.desktop.openPath(m_use.app.paths.logsDir()); }

signals:
    // Carries no hint of what changed, so bindings to all the properties that aren't constant are
    // evaluated again. That is cheap as long as the getters only read.
    void changed();

private:
    void retuneAlts();

    // Holds references, so a const getter can still reach a service and call what changes it.
    RobloxSettingsServices m_use;
    // Asked once, in the constructor, which is what lets canHandleLinks and linksHelp be constant.
    bool m_canHandleLinks;
};
