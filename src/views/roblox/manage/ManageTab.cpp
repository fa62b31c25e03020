#include "views/roblox/manage/ManageTab.h"

#include <QScopeGuard>

ManageTab::ManageTab(const Context &context)
    : QObject(context.keeper)
    , m_context(context)
{
    connect(&session(), &ManageSession::accountsChanged, this, &ManageTab::show);
}

void ManageTab::open(QObject *view, const CancelToken &shown)
{
    stayFor(view);
    m_view = view;
    updateRows();
    start(reload(shown | lifetime()));
}

void ManageTab::keepFor(QObject *keeper)
{
    stayFor(keeper);
}

void ManageTab::showIn(QObject *view)
{
    stayFor(view);
    m_view = view;
    beforeShowing();
    show();
    if (!m_failure.isEmpty())
        session().setNote(m_failure);
    if (m_loading == 0)
        start(reload(lifetime()));
}

void ManageTab::show()
{
    updateRows();
    emit changed();
}

void ManageTab::start(Task<> work)
{
    detach(stayFor(std::move(work)));
}

Task<> ManageTab::reload(CancelToken cancel)
{
    if (m_loading++ == 0)
        emit changed();
    const auto ended = qScopeGuard([this] {
        if (--m_loading == 0)
            emit changed();
    });
    try {
        co_await load(m_loads.next() | cancel);
    } catch (const Cancelled &) {
        cancel.throwIfCancelled();
    }
}

void ManageTab::loadEnded(const QString &failure)
{
    const QString earlier = std::exchange(m_failure, failure);
    if (!m_view)
        return;
    if (!failure.isEmpty())
        session().setNote(failure);
    else if (!earlier.isEmpty() && session().note() == earlier)
        // What the status line said is no longer so.
        session().setNote({});
}

void ManageTab::stayFor(QObject *user)
{
    ++m_users;
    connect(user, &QObject::destroyed, this, &ManageTab::release);
}

Task<> ManageTab::stayFor(Task<> work)
{
    ++m_users;
    const auto done = qScopeGuard([this] { release(); });
    co_await work;
}

void ManageTab::release()
{
    if (--m_users == 0)
        deleteLater();
}
