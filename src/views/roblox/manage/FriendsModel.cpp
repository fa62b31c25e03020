#include "views/roblox/manage/FriendsModel.h"

#include "core/Text.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int fewestToSearch = 7;

} // namespace

void FriendsModel::setSearch(const QString &search)
{
    m_search = search;
    show();
}

bool FriendsModel::searchable() const
{
    // A search that still filters the list must stay within reach.
    return count() >= fewestToSearch || !m_search.isEmpty();
}

QString FriendsModel::emptyText() const
{
    return count() == 0 ? u"No friends yet."_s : u"No friends match “%1”."_s.arg(m_search);
}

void FriendsModel::unfriend(const QString &key)
{
    if (const auto user = recordWithKey(people(), key))
        start(runUnfriend(*user));
}

Task<PeopleTab::People> FriendsModel::fetch(QString cookie, CancelToken cancel)
{
    return services().web.friends.friends(session().account().userId, std::move(cookie), std::move(cancel));
}

PeopleTab::People FriendsModel::shown() const
{
    const QString query = Text::withoutBlanks(m_search);
    People matches = people();
    matches.removeIf([&](const RobloxFriends::Request &user) {
        return !user.name.contains(query, Qt::CaseInsensitive)
            && !user.displayName.contains(query, Qt::CaseInsensitive);
    });
    return matches;
}

Task<> FriendsModel::runUnfriend(RobloxFriends::Request user)
{
    const auto call = [&](const QString &cookie) {
        return services().web.friends.unfriend(user.id, cookie, lifetime());
    };
    if (co_await withCookie(call, lifetime()) == true) {
        drop(user.id);
        session().setNote(u"Removed @%1."_s.arg(user.name));
    }
}
