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
    ++m_users;
    connect(view, &QObject::destroyed, this, &ManageTab::release);
    updateRows();
    start(reload(shown | lifetime()));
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
    try {
        co_await load(m_loads.next() | cancel);
    } catch (const Cancelled &) {
        cancel.throwIfCancelled();
    }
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
