#include "views/roblox/manage/ManageAccountModel.h"

#include "core/Observable.h"

using namespace Qt::StringLiterals;

ManageAccountModel::ManageAccountModel(const ManageTab::Context &context, QObject *parent)
    : QObject(parent)
    , m_context(context)
{
    connect(m_context.session.get(), &ManageSession::accountsChanged, this, &ManageAccountModel::accountChanged);
    connect(m_context.session.get(), &ManageSession::noteChanged, this, &ManageAccountModel::noteChanged);
}

QString ManageAccountModel::subtitle() const
{
    return u"@%1 · ID %2"_s.arg(account().username, account().userId);
}

void ManageAccountModel::setTab(const QString &tab)
{
    if (tab == m_tab)
        return;
    m_context.session->setNote({});
    publish(this, m_tab, tab, &ManageAccountModel::tabChanged);
}
