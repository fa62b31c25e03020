/*
 * Checks a list of sessions together, collects the failures and hands them to uncheckedSessions,
 * which makes one sentence of them.
 */
#include "views/accounts/SessionChecks.h"

#include "core/Async.h"

using namespace Qt::StringLiterals;

QString uncheckedSessions(qsizetype checked, const QList<std::pair<QString, QString>> &failures)
{
    if (failures.isEmpty())
        return {};
    QStringList titles;
    QStringList reasons;
    for (const auto &[title, reason] : failures) {
        titles << title;
        if (!reasons.contains(reason))
            reasons << reason;
    }
    const qsizetype count = failures.size();
    // With three checked, one failure reads "1 of 3 sessions (Title)", and three failures read "3
    // sessions".
    const QString which = count == checked ? u"%1 %2"_s.arg(count).arg(count == 1 ? u"session"_s : u"sessions"_s)
                                           : u"%1 of %2 sessions (%3)"_s.arg(count).arg(checked).arg(titles.join(", "));
    // One call fills both places, so a "%2" inside a title is not taken for the place of the
    // reasons.
    return u"Couldn't check %1: %2"_s.arg(which, reasons.join(' '));
}

Task<QString> checkSessions(AccountStore &store, QList<Account> accounts, CancelToken cancel)
{
    std::vector<Task<std::optional<QString>>> checks;
    // The results are matched to `accounts` by index below, so one check is pushed for each
    // account, in order. The list is a by-value parameter, so it lasts through the suspension.
    for (const Account &account : std::as_const(accounts))
        checks.push_back(store.check(account.id, cancel));
    const std::vector<std::optional<QString>> failures = co_await whenAll(std::move(checks), cancel);
    QList<std::pair<QString, QString>> unchecked;
    for (qsizetype index = 0; index < accounts.size(); ++index) {
        if (const std::optional<QString> &failure = failures[size_t(index)])
            unchecked.append({accounts[index].title(), *failure});
    }
    co_return uncheckedSessions(accounts.size(), unchecked);
}
