#pragma once

#include "views/roblox/home/HomeRows.h"
#include "views/roblox/home/RobloxPageServices.h"

/// The main account's card. For as long as it lives, it keeps asking Roblox what the main is doing.
class MainAccountModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by RobloxViews")
    /// The accounts that the swarm may take; empty for every alt.
    Q_PROPERTY(QStringList altIds MEMBER m_altIds NOTIFY swarmChanged)
    Q_PROPERTY(Rows *choices READ choices CONSTANT)
    Q_PROPERTY(bool hasMain READ hasMain NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString username READ username NOTIFY changed)
    Q_PROPERTY(QUrl avatarURL READ avatarURL NOTIFY changed)
    Q_PROPERTY(QString presenceText READ presenceText NOTIFY changed)
    Q_PROPERTY(QColor ringColor READ ringColor NOTIFY changed)
    Q_PROPERTY(QColor presenceInk READ presenceInk NOTIFY changed)
    Q_PROPERTY(QString gameIconURL READ gameIconURL NOTIFY changed)
    Q_PROPERTY(QString appLoginWarning READ appLoginWarning NOTIFY changed)
    Q_PROPERTY(QString swarmLabel READ swarmLabel NOTIFY swarmChanged)
    Q_PROPERTY(QString swarmHint READ swarmHint NOTIFY swarmChanged)
    Q_PROPERTY(bool canSwarm READ canSwarm NOTIFY swarmChanged)

public:
    MainAccountModel(const RobloxPageServices &services, QObject *parent);

    Rows *choices() { return &m_choices; }
    bool hasMain() const { return main().has_value(); }
    QString title() const { return main().value_or(Account()).title(); }
    QString username() const { return main().value_or(Account()).username; }
    QUrl avatarURL() const { return main().value_or(Account()).avatarURL.value_or(QUrl()); }
    QString presenceText() const;
    QColor ringColor() const { return presenceColor(presence()); }
    QColor presenceInk() const;
    QString gameIconURL() const;
    QString appLoginWarning() const;
    QString swarmLabel() const;
    QString swarmHint() const;
    bool canSwarm() const { return swarmTarget() && !swarm().isEmpty(); }

    Q_INVOKABLE void setMain(const QString &accountId);
    Q_INVOKABLE void swarmJoin();
    Q_INVOKABLE void altsTogether();

signals:
    void changed();
    void swarmChanged();

private:
    std::optional<Account> main() const { return m_services.accounts.mainAccount(Roblox::gameId); }
    /// Never that of a former main.
    std::optional<MainStatus> status() const;
    RobloxFriend::Presence presence() const { return status().value_or(MainStatus()).presence; }
    std::optional<RobloxJoinTarget> swarmTarget() const { return status().value_or(MainStatus()).swarmTarget(); }
    QList<Account> swarm() const;

    void followAccounts();
    Task<> refresh(CancelToken cancel);

    RobloxPageServices m_services;
    QStringList m_altIds;
    RowModel<AccountChoiceRow> m_choices{this};
    /// The main that the refreshes are for; a null id while there is none.
    std::optional<QUuid> m_followed;
    Latest m_refreshing;
};
