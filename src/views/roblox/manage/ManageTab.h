#pragma once

#include "views/roblox/manage/ManageSession.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// The view-model of one tab. What its buttons start runs to its end, so it stays until both its view and that work
/// are gone.
class ManageTab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ManageAccountModel")
    /// Why the last load failed, once it has ended and while no later one is under way: a list that nothing was
    /// loaded into shows it in its place.
    Q_PROPERTY(QString failure READ failure NOTIFY changed)

public:
    struct Context {
        std::shared_ptr<ManageSession> session;
        /// Deletes the tabs that are left when the program ends, after it has cancelled `lifetime`.
        QObject *keeper;
        CancelToken lifetime;
    };

    explicit ManageTab(const Context &context);

    /// Starts the first load, which ends with `shown`.
    void open(QObject *view, const CancelToken &shown);
    /// Stays for as long as `keeper`, to show again with what it has: a load that waits for a silent service would
    /// start over each time the tab shows, and never end for a user who looks from one tab to another.
    void keepFor(QObject *keeper);
    /// Shows in `view`, with what it has, and the failure of its last load where it failed. It loads again unless a
    /// load is still under way.
    void showIn(QObject *view);

    QString failure() const { return m_loading == 0 ? m_failure : QString(); }

    Q_INVOKABLE void refresh() { start(reload(lifetime())); }

signals:
    void changed();

protected:
    virtual Task<> load(CancelToken cancel) = 0;
    /// Brings the rows in line with what was loaded and with the stored accounts.
    virtual void updateRows() = 0;

    void show();
    void start(Task<> work);
    /// Loads in the place of any load before it, and returns early when a later one takes over.
    Task<> reload(CancelToken cancel);

    /// A call as the managed account.
    template <typename Call>
    auto withCookie(Call call, const CancelToken &cancel)
    {
        return session().withCookie(session().account(), std::move(call), cancel);
    }

    /// The call of a load, as the managed account. Its failure shows in the status line while the tab shows, and once
    /// it shows again otherwise.
    template <typename Call>
    Task<ManageSession::Answer<Call>> loadWithCookie(Call call, CancelToken cancel)
    {
        ManageSession::Attempt<Call> attempt =
            co_await session().attemptWithCookie(session().account(), std::move(call), std::move(cancel));
        loadEnded(attempt.answer ? QString() : attempt.failure);
        co_return attempt.answer;
    }
    /// A new view takes the tab from its start, but for what was loaded.
    virtual void beforeShowing() {}

    ManageSession &session() const { return *m_context.session; }
    const ManageServices &services() const { return session().services; }
    const CancelToken &lifetime() const { return m_context.lifetime; }

private:
    Task<> stayFor(Task<> work);
    void stayFor(QObject *user);
    void release();
    void loadEnded(const QString &failure);

    Context m_context;
    /// The view, what keeps the tab, and each piece of running work.
    int m_users = 0;
    QPointer<QObject> m_view;
    int m_loading = 0;
    /// Of the last load that ended, while no later one has succeeded.
    QString m_failure;
    Latest m_loads;
};
