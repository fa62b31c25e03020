#include "views/roblox/manage/MyAccountsModel.h"

#include "core/Text.h"

using namespace Qt::StringLiterals;
using Status = RobloxFriends::Status;
using SendResult = RobloxFriends::SendResult;

namespace {

constexpr Duration pauseBetweenAccounts = 1500ms;
/// Gives a request the time to reach the account that accepts it.
constexpr Duration pauseBeforeAccept = 1s;

bool isExpired(const Account &account)
{
    return account.status == Account::Status::Expired;
}

/// Of a status that couldn't be loaded, nothing is known.
QString label(std::optional<Status> status, const Account &other)
{
    if (isExpired(other))
        return "sign-in expired";
    if (!status)
        return "friendship unknown";
    switch (*status) {
    case Status::Friends:
        return "friends";
    case Status::Sent:
        return "request sent";
    case Status::Received:
        return "wants to be friends";
    case Status::NotFriends:
        break;
    }
    return "not friends";
}

/// `cause` says why a call had no answer, where it had none.
SendResult failed(const QString &message, const QString &cause = {})
{
    return {.kind = SendResult::Kind::Failed, .message = cause.isEmpty() ? message : u"%1 (%2)"_s.arg(message, cause)};
}

/// `failures` say, account by account, why it didn't work out.
QString summary(qsizetype linked, qsizetype tried, const QStringList &captchaTitles, const QStringList &failures)
{
    QString text = u"Friends with %1 of %2."_s.arg(linked).arg(tried);
    if (!captchaTitles.isEmpty())
        text += u" Roblox asked for a captcha for %1; send those from the Roblox app or website."_s.arg(
            captchaTitles.join(", "));
    if (!failures.isEmpty())
        text += ' ' + failures.join("; ");
    return text;
}

} // namespace

void MyAccountsModel::link(const QString &key)
{
    if (const auto other = services().accounts.account(QUuid::fromString(key)))
        start(runLink({*other}));
}

Task<> MyAccountsModel::load(CancelToken cancel)
{
    QList<qint64> ids;
    for (const Account &other : others())
        ids.append(other.userId.toLongLong());
    const auto call = [&](const QString &cookie) {
        return services().web.friends.statuses(session().account().userId, ids, cookie, cancel);
    };
    if (auto statuses = co_await loadWithCookie(call, cancel))
        m_statuses = std::move(*statuses);
    m_loaded = true;
    show();
}

void MyAccountsModel::updateRows()
{
    QList<PersonEntry> rows;
    if (m_loaded) {
        for (const Account &other : others())
            rows.append(entry(other));
    }
    m_rows.setRows(std::move(rows));
}

QList<Account> MyAccountsModel::others() const
{
    QList<Account> accounts = session().others();
    accounts.removeIf([](const Account &other) { return !Text::integer(other.userId); });
    return accounts;
}

QList<Account> MyAccountsModel::unlinked() const
{
    QList<Account> accounts = others();
    // Nobody is offered a friendship that may well be there.
    if (!m_statuses)
        return {};
    accounts.removeIf(
        [this](const Account &other) { return isExpired(other) || statusWith(other) == Status::Friends; });
    return accounts;
}

std::optional<Status> MyAccountsModel::statusWith(const Account &other) const
{
    if (!m_statuses)
        return std::nullopt;
    return m_statuses->value(other.userId.toLongLong(), Status::NotFriends);
}

PersonEntry MyAccountsModel::entry(const Account &other) const
{
    const std::optional<Status> status = statusWith(other);
    PersonEntry row{.key = other.id.toString(),
                    .avatar = other.avatarURL.value_or(QUrl()),
                    .title = other.title(),
                    .subtitle = u"@%1 · %2"_s.arg(other.username, label(status, other)),
                    .tag = services().accounts.isMain(other) ? "MAIN" : ""};
    if (m_busy.contains(other.id))
        row.link = "running";
    else if (status == Status::Friends)
        row.link = "done";
    else if (status && !isExpired(other))
        row.link = "possible";
    return row;
}

Task<> MyAccountsModel::runLink(QList<Account> accounts)
{
    qsizetype position = 0;
    qsizetype linked = 0;
    QStringList captchaTitles;
    QStringList failures;
    for (const Account &other : std::as_const(accounts)) {
        m_busy.insert(other.id);
        show();
        session().setNote(u"Linking with %1 (%2/%3)…"_s.arg(other.title(), QString::number(++position),
                                                            QString::number(accounts.size())));
        const SendResult result = co_await befriend(other);
        if (result.kind == SendResult::Kind::Failed) {
            failures.append(other.title() + ": " + result.message);
            session().setNote(failures.last());
        } else if (result.kind == SendResult::Kind::CaptchaRequired)
            captchaTitles.append(other.title());
        else
            ++linked;
        m_busy.remove(other.id);
        show();
        if (position < accounts.size())
            co_await services().clock.sleep(pauseBetweenAccounts, lifetime());
    }
    co_await reload(lifetime());
    session().setNote(summary(linked, accounts.size(), captchaTitles, failures));
}

Task<SendResult> MyAccountsModel::befriend(Account other)
{
    const auto ownId = Text::integer(session().account().userId);
    const auto otherId = Text::integer(other.userId);
    if (!ownId || !otherId)
        co_return failed("bad user id");

    switch (statusWith(other).value_or(Status::NotFriends)) {
    case Status::Friends:
        co_return SendResult{.kind = SendResult::Kind::AlreadyFriends};
    case Status::Sent:
        co_return co_await accept(other, *ownId, "couldn't accept on " + other.title());
    case Status::Received:
        co_return co_await accept(session().account(), *otherId, "couldn't accept");
    case Status::NotFriends:
        break;
    }

    const auto send = [&](const QString &cookie) { return services().web.friends.send(*otherId, cookie, lifetime()); };
    const auto attempt = co_await session().attemptWithCookie(session().account(), send, lifetime());
    if (!attempt.answer)
        co_return failed("couldn't send", attempt.failure);
    const SendResult &sent = *attempt.answer;
    if (sent.kind != SendResult::Kind::Sent)
        co_return sent;
    co_await services().clock.sleep(pauseBeforeAccept, lifetime());
    co_return co_await accept(other, *ownId, "sent, but couldn't accept on " + other.title());
}

Task<SendResult> MyAccountsModel::accept(Account receiver, qint64 sender, QString failure)
{
    const auto call = [&](const QString &cookie) { return services().web.friends.accept(sender, cookie, lifetime()); };
    const auto attempt = co_await session().attemptWithCookie(receiver, call, lifetime());
    co_return attempt.answer == true ? SendResult{.kind = SendResult::Kind::Sent} : failed(failure, attempt.failure);
}
