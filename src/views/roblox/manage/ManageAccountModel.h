#pragma once

#include "views/roblox/manage/AppearanceModel.h"
#include "views/roblox/manage/FriendsModel.h"
#include "views/roblox/manage/MyAccountsModel.h"
#include "views/roblox/manage/RequestsModel.h"

/// The frame of the management sheet: its header, the chosen tab and the status line.
class ManageAccountModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ManageAccountViews")
    Q_PROPERTY(bool removed READ removed NOTIFY accountChanged)
    Q_PROPERTY(QUrl avatar READ avatar NOTIFY accountChanged)
    Q_PROPERTY(QString title READ title NOTIFY accountChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY accountChanged)
    Q_PROPERTY(bool isMain READ isMain NOTIFY accountChanged)
    Q_PROPERTY(bool expired READ expired NOTIFY accountChanged)
    Q_PROPERTY(QString tab MEMBER m_tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(QString note READ note NOTIFY noteChanged)

public:
    ManageAccountModel(const ManageTab::Context &context, QObject *parent);

    bool removed() const { return m_context.session->isRemoved(); }
    QUrl avatar() const { return account().avatarURL.value_or(QUrl()); }
    QString title() const { return account().title(); }
    QString subtitle() const;
    bool isMain() const { return m_context.session->services.accounts.isMain(account()); }
    bool expired() const { return account().status == Account::Status::Expired; }
    void setTab(const QString &tab);
    QString note() const { return m_context.session->note(); }

    Q_INVOKABLE void openProfile() const { m_context.session->openProfile(account().userId); }

    /// A list's model, made once for the sheet and shown again in each `view`.
    Q_INVOKABLE RequestsModel *requests(QObject *view) { return reopen(m_requests, view); }
    Q_INVOKABLE FriendsModel *friends(QObject *view) { return reopen(m_friends, view); }
    Q_INVOKABLE MyAccountsModel *myAccounts(QObject *view) { return reopen(m_myAccounts, view); }
    /// Made afresh for each `view`. It ends the first load of the tab before it.
    Q_INVOKABLE AppearanceModel *appearance(QObject *view) { return open<AppearanceModel>(view); }

signals:
    void accountChanged();
    void tabChanged();
    void noteChanged();

private:
    const Account &account() const { return m_context.session->account(); }

    template <typename Tab>
    Tab *open(QObject *view)
    {
        auto *tab = new Tab(m_context);
        tab->open(view, m_shown.next());
        return tab;
    }

    template <typename Tab>
    Tab *reopen(QPointer<Tab> &kept, QObject *view)
    {
        if (!kept) {
            kept = new Tab(m_context);
            kept->keepFor(this);
        }
        m_shown.next();
        kept->showIn(view);
        return kept;
    }

    ManageTab::Context m_context;
    QString m_tab = "Requests";
    QPointer<RequestsModel> m_requests;
    QPointer<FriendsModel> m_friends;
    QPointer<MyAccountsModel> m_myAccounts;
    Latest m_shown;
};
