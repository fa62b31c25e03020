/*
 * Gives QML the state of the card, worked out on each read from the field, the chosen accounts and
 * the services. Nothing is cached, so a getter that gains a new source also needs that source
 * connected to its signal in the constructor. The field and the suggestions are members behind
 * constant pointers: their contents change, the pointers don't.
 */
#pragma once

#include "views/roblox/accounts/AccountsTabServices.h"
#include "views/roblox/accounts/ChosenAccounts.h"
#include "views/roblox/accounts/JoinField.h"
#include "views/roblox/accounts/JoinSuggestion.h"
#include "views/theme/Rows.h"

/// The Join card: it sends the chosen accounts to where its field leads.
class JoinModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by RobloxAccountsViews")
    Q_PROPERTY(JoinField *field READ field CONSTANT)
    Q_PROPERTY(Rows *suggestions READ suggestions CONSTANT)
    Q_PROPERTY(bool hasTarget READ hasTarget NOTIFY changed)
    Q_PROPERTY(bool isPrivate READ isPrivate NOTIFY changed)
    Q_PROPERTY(bool isSaved READ isSaved NOTIFY changed)
    Q_PROPERTY(bool showsTogether READ showsTogether NOTIFY changed)
    Q_PROPERTY(bool canLaunch READ canLaunch NOTIFY changed)
    Q_PROPERTY(QString launchText READ launchText NOTIFY changed)
    Q_PROPERTY(QString launcherLine READ launcherLine NOTIFY launcherChanged)

public:
    JoinModel(const AccountsTabServices &services, const ChosenAccounts &chosen, QObject *parent);

    JoinField *field() { return &m_field; }
    Rows *suggestions() { return &m_suggestions; }
    bool hasTarget() const { return m_field.target().has_value(); }
    bool isPrivate() const;
    bool isSaved() const;
    // Looks at the accounts and at privacy, not at whether there is a target: with two accounts
    // and an empty field this is true while canLaunch() is false.
    bool showsTogether() const { return m_chosen.accounts().size() > 1 && !isPrivate(); }
    bool canLaunch() const { return hasTarget() && !m_chosen.accounts().isEmpty(); }
    QString launchText() const;
    QString launcherLine() const;

    Q_INVOKABLE void save();
    Q_INVOKABLE void launch();
    Q_INVOKABLE void launchTogether();

signals:
    void changed();
    void launcherChanged();

private:
    void suggest();

    AccountsTabServices m_services;
    // Not owned. RobloxAccountsViews::join also makes it the parent, so the model is deleted along
    // with it.
    const ChosenAccounts &m_chosen;
    // Has the model as its parent although it is a member. Members are destroyed before the
    // QObject base deletes its children, so it has left the parent by then and isn't deleted
    // twice.
    JoinField m_field;
    RowModel<JoinSuggestion> m_suggestions{this};
};
