#include "FriendsFigure.h"

#include "platform/Platform.h"
#include "standins/roblox/RobloxStandIn.h"
#include "support/Await.h"
#include "support/CoreRig.h"
#include "views/roblox/manage/ManageAccountViews.h"
#include "views/theme/ViewEngine.h"
#include "views/theme/ViewRegistry.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

constexpr int rounds = 31;

/// An account whose friends have come from the service already.
class LoadedFriends {
public:
    LoadedFriends(CoreRig &core, int count)
        : m_core(core)
    {
        m_roblox.attach(m_core.endpoints);
        const QByteArray cookie = m_roblox.addUser(1, "nova").cookie.toUtf8();
        const Account account = awaited(m_accounts->add(makeAccount("roblox", "1", "nova"), cookie, {}));
        // The account itself has id 1, so the friends take 2 to count + 1: for 20 friends, 2 to
        // 21.
        for (int id = 2; id < 2 + count; ++id)
            m_roblox.befriend(1, m_roblox.addUser(id, "friend_" + QString::number(id)).id);

        m_sheet = m_views.sheet(&m_owner, account.id.toString());
        m_friends = m_sheet->friends(&m_owner);
        // The friends arrive through the event loop, so the constructor waits until all are there.
        // Otherwise the first rounds would measure a partial list.
        if (!eventually([&] { return m_friends->count() == count; }))
            qFatal("The friends didn't load");
        m_window.resize(600, 480);
        m_window.show();
    }

    /// From the loaded list to the drawn tab: making the rows, creating the view, and its first frame.
    double secondsToOpen()
    {
        // No friend's name, such as "friend_2", contains this, so the list is empty when the clock
        // starts. Clearing the search inside the timed work then makes every row anew.
        m_friends->setSearch("nobody");
        // Created before the clock starts, so loading the QML type isn't part of the figure.
        QQmlComponent component(&m_engine, ViewRegistry::sourceOfType("Oryn.Roblox.Manage.FriendsTab"));
        std::unique_ptr<QObject> tab;
        const double seconds = secondsFor([&] {
            m_friends->setSearch({});
            tab.reset(component.createWithInitialProperties({{"sheet", QVariant::fromValue(m_sheet)},
                                                             {"model", QVariant::fromValue(m_friends)},
                                                             {"parent", QVariant::fromValue(m_window.contentItem())},
                                                             {"width", m_window.width()},
                                                             {"height", m_window.height()}}));
            m_window.grabWindow();
        });
        if (!tab)
            qFatal("%s", qUtf8Printable(component.errorString()));
        return seconds;
    }

private:
    // The members below are initialised from one another in the order of declaration: the accounts
    // and the web need the core, and the views need both of those and the platform.
    CoreRig &m_core;
    RobloxStandIn m_roblox;
    platform::Platform m_platform = platform::makeNative();
    std::unique_ptr<AccountStore> m_accounts = m_core.openAccounts();
    RobloxWeb m_web{m_core.http, m_core.endpoints, m_core.clock};
    ManageAccountViews m_views{{*m_accounts, m_web, *m_platform.desktop, m_core.clock}};
    QObject m_owner;
    ManageAccountModel *m_sheet = nullptr;
    FriendsModel *m_friends = nullptr;
    ViewEngine m_engine{m_core.http};
    QQuickWindow m_window;
};

} // namespace

void measureFriendsTab(Figures &figures)
{
    CoreRig core;
    LoadedFriends many(core, 1000);
    LoadedFriends few(core, 20);
    const QList<double> seconds =
        medians(rounds, {[&] { return many.secondsToOpen(); }, [&] { return few.secondsToOpen(); }});
    // 50 times the friends may take at most twice as long.
    figures.report("long-lists-friends", seconds[0], seconds[1], 2);
}
