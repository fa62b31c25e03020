#include "views/roblox/manage/PeopleTab.h"

void PeopleTab::setPeople(const People &people)
{
    m_people = people;
    show();
}

void PeopleTab::drop(qint64 userId)
{
    m_people.removeIf([userId](const RobloxFriends::Request &user) { return user.id == userId; });
    show();
}

Task<> PeopleTab::load(CancelToken cancel)
{
    const auto people = co_await loadWithCookie([&](const QString &cookie) { return fetch(cookie, cancel); }, cancel);
    // A failure keeps what was loaded before.
    if (people) {
        m_loaded = true;
        setPeople(*people);
    }
}

void PeopleTab::updateRows()
{
    const QSet<qint64> own = session().ownUserIds();
    const QDateTime now = services().clock.now();
    QList<PersonEntry> rows;
    for (const RobloxFriends::Request &user : shown())
        rows.append(PersonEntry::of(user, own, now));
    m_rows.setRows(std::move(rows));
}
