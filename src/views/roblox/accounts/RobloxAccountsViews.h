/*
 * Creates the tab's view-models for QML and settles who owns them. chosen() has to be called
 * first, because join() and groups() take its result: their models read that selection and are its
 * children, so they are deleted with it. The models from chosen() and servers() belong to the
 * owner passed in.
 */
#pragma once

#include "views/accounts/AccountsViews.h"
#include "views/roblox/accounts/JoinModel.h"
#include "views/roblox/accounts/SavedServersModel.h"
#include "views/roblox/accounts/SwarmGroupsModel.h"
#include "views/roblox/home/RobloxViews.h"

/// Makes the view-models of the Roblox accounts tab. Each belongs to the object that it is made for.
class RobloxAccountsViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppViews owns the factory")
    Q_PROPERTY(AccountsViews *accounts READ accounts CONSTANT)
    Q_PROPERTY(RobloxViews *home READ home CONSTANT)

public:
    RobloxAccountsViews(const AccountsTabServices &services, AccountsViews &accounts, RobloxViews &home)
        : m_services(services)
        , m_accounts(accounts)
        , m_home(home)
    {
    }

    AccountsViews *accounts() const { return &m_accounts; }
    RobloxViews *home() const { return &m_home; }

    Q_INVOKABLE ChosenAccounts *chosen(QObject *owner) const { return new ChosenAccounts(m_services.accounts, owner); }
    // The selection is dereferenced at once, so it must not be null; the same holds for groups().
    Q_INVOKABLE JoinModel *join(ChosenAccounts *chosen) const { return new JoinModel(m_services, *chosen, chosen); }
    Q_INVOKABLE SwarmGroupsModel *groups(ChosenAccounts *chosen) const
    {
        return new SwarmGroupsModel(m_services, *chosen, chosen);
    }
    // Takes an owner instead of a selection, since the list of saved servers doesn't depend on the
    // chosen accounts.
    Q_INVOKABLE SavedServersModel *servers(QObject *owner) const
    {
        return new SavedServersModel(m_services.swarms, owner);
    }

private:
    // JoinModel and SwarmGroupsModel keep copies of their own, so neither refers back to this
    // factory.
    AccountsTabServices m_services;
    AccountsViews &m_accounts;
    RobloxViews &m_home;
};
