#include "views/roblox/manage/RequestsModel.h"

#include "core/Observable.h"

using namespace Qt::StringLiterals;

namespace {

constexpr Duration pauseBetweenAccepts = 600ms;

} // namespace

void RequestsModel::accept(const QString &key)
{
    if (const auto request = recordWithKey(people(), key))
        start(whileBusy(runAccept({*request})));
}

void RequestsModel::ignore(const QString &key)
{
    if (const auto request = recordWithKey(people(), key))
        start(whileBusy(runIgnore(*request)));
}

Task<PeopleTab::People> RequestsModel::fetch(QString cookie, CancelToken cancel)
{
    return services().web.friends.requests(std::move(cookie), std::move(cancel));
}

PeopleTab::People RequestsModel::fromOwnAccounts() const
{
    const QSet<qint64> own = session().ownUserIds();
    People requests = people();
    requests.removeIf([&](const RobloxFriends::Request &request) { return !own.contains(request.id); });
    return requests;
}

Task<> RequestsModel::whileBusy(Task<> work)
{
    publish(this, m_busy, true, &RequestsModel::changed);
    co_await work;
    publish(this, m_busy, false, &RequestsModel::changed);
}

Task<> RequestsModel::runAccept(People requests)
{
    qsizetype position = 0;
    qsizetype accepted = 0;
    for (const RobloxFriends::Request &request : std::as_const(requests)) {
        session().setNote(u"Accepting %1/%2…"_s.arg(++position).arg(requests.size()));
        const auto call = [&](const QString &cookie) {
            return services().web.friends.accept(request.id, cookie, lifetime());
        };
        if (co_await withCookie(call, lifetime()) == true) {
            ++accepted;
            drop(request.id);
        }
        if (position < requests.size())
            co_await services().clock.sleep(pauseBetweenAccepts, lifetime());
    }
    session().setNote(u"Accepted %1 of %2."_s.arg(accepted).arg(requests.size()));
}

Task<> RequestsModel::runIgnore(RobloxFriends::Request request)
{
    const auto call = [&](const QString &cookie) {
        return services().web.friends.decline(request.id, cookie, lifetime());
    };
    if (co_await withCookie(call, lifetime()) == true) {
        drop(request.id);
        session().setNote(u"Ignored @%1."_s.arg(request.name));
    }
}

Task<> RequestsModel::runIgnoreAll()
{
    const auto call = [this](const QString &cookie) { return services().web.friends.declineAll(cookie, lifetime()); };
    if (co_await withCookie(call, lifetime()) == true) {
        session().setNote(u"Ignored %1 requests."_s.arg(count()));
        setPeople({});
    }
}
