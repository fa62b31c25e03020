#pragma once

#include "views/roblox/manage/ManageSession.h"

#include <QtQml/qqmlregistration.h>

/// The view-model of one tab. What its buttons start runs to its end, so it stays until both its view and that work
/// are gone.
class ManageTab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ManageAccountModel")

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

    ManageSession &session() const { return *m_context.session; }
    const ManageServices &services() const { return session().services; }
    const CancelToken &lifetime() const { return m_context.lifetime; }

private:
    Task<> stayFor(Task<> work);
    void release();

    Context m_context;
    /// The view, and each piece of running work.
    int m_users = 0;
    Latest m_loads;
};
