#pragma once

#include "minecraft/launch/MinecraftLauncher.h"
#include "views/theme/Rows.h"

struct PlayerEntry {
    Q_GADGET
    Q_PROPERTY(QString accountId MEMBER accountId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool current MEMBER current)

public:
    QString accountId;
    QString title;
    bool current = false;
};

/// The top of the Minecraft page: its facts, the launch under way, who plays and what Play starts.
class MinecraftHeaderModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MinecraftViews makes it")
    Q_PROPERTY(QString latest READ latest NOTIFY changed)
    Q_PROPERTY(int instanceCount READ instanceCount NOTIFY changed)
    Q_PROPERTY(QString playTip READ playTip NOTIFY changed)
    Q_PROPERTY(bool launching READ launching NOTIFY changed)
    /// Whether Play may start the most recent instance, or offer a new one.
    Q_PROPERTY(bool canPlay READ canPlay NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY stepChanged)
    Q_PROPERTY(double progress READ progress NOTIFY stepChanged)
    Q_PROPERTY(Rows *accounts READ accounts CONSTANT)
    Q_PROPERTY(QString playerTitle READ playerTitle NOTIFY accountsChanged)
    Q_PROPERTY(QUrl playerAvatar READ playerAvatar NOTIFY accountsChanged)

public:
    /// Starts loading the version list.
    MinecraftHeaderModel(MinecraftInstanceStore &store, MinecraftLauncher &launcher, AccountStore &accounts,
                         QObject *parent);

    QString latest() const;
    int instanceCount() const { return int(m_store.instances().size()); }
    QString playTip() const;
    bool launching() const { return m_launcher.launching().has_value(); }
    bool canPlay() const;
    QString error() const { return m_launcher.errorMessage().value_or(QString()); }
    QString status() const { return m_launcher.status().value_or(QString()); }
    /// Negative for a step that can't be measured.
    double progress() const { return m_launcher.progress().value_or(-1); }

    Rows *accounts() { return &m_players; }
    QString playerTitle() const;
    QUrl playerAvatar() const;

    /// Launches the most recent instance.
    Q_INVOKABLE void play();
    Q_INVOKABLE void playAs(const QString &accountId);
    Q_INVOKABLE void clearError() { m_launcher.setErrorMessage(std::nullopt); }

signals:
    void changed();
    void stepChanged();
    void accountsChanged();

private:
    void refreshPlayers();

    MinecraftInstanceStore &m_store;
    MinecraftLauncher &m_launcher;
    AccountStore &m_accounts;
    RowModel<PlayerEntry> m_players;
    CancelSource m_lifetime;
};
