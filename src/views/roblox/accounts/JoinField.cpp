/*
 * Turns typed text into a join target in two ways. Text that RobloxJoinTarget::parse can read
 * needs no network; a share link starts a coroutine that waits, fetches an account's secret, asks
 * Roblox and reports through show(). state() and status() both test for a target first, then a
 * running request, then empty text, and must keep that order to agree with each other.
 */
#include "views/roblox/accounts/JoinField.h"

#include "core/Observable.h"
#include "roblox/web/Roblox.h"

namespace {

/// Keeps someone who types a link from sending a request for each key.
constexpr Duration typingPause = 300ms;

/// Whose session asks Roblox about a share link: the main's, else the first that hasn't expired.
std::optional<Account> askingAccount(const AccountStore &store)
{
    for (const Account &account : store.accounts(Roblox::gameId)) {
        if (store.isMain(account) || account.status != Account::Status::Expired)
            return account;
    }
    return std::nullopt;
}

} // namespace

JoinField::JoinField(AccountStore &accounts, RobloxShareLinks &shareLinks, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_accounts(accounts)
    , m_shareLinks(shareLinks)
    , m_clock(clock)
{
}

void JoinField::setText(const QString &text)
{
    if (text == m_text)
        return;
    // Each text gets its own token, which its request hands to every wait on the way.
    const CancelToken cancel = m_resolve.next();
    m_text = text;
    // Drops the answer to the previous text, which target() would otherwise still return when the
    // new text can't be parsed.
    m_resolution = {};
    if (const auto link = RobloxJoinTarget::shareLink(text))
        detach(resolveShareLink(*link, cancel));
    emit changed();
}

std::optional<RobloxJoinTarget> JoinField::target() const
{
    const auto parsed = RobloxJoinTarget::parse(m_text);
    // An answer from the network counts only while the text itself can't be parsed.
    return parsed ? parsed : m_resolution.resolved;
}

JoinField::State JoinField::state() const
{
    if (target())
        return State::Readable;
    if (m_resolution.resolving)
        return State::Resolving;
    return m_text.isEmpty() ? State::Empty : State::Failed;
}

QString JoinField::status() const
{
    if (const auto found = target())
        return found->summary();
    if (m_resolution.resolving)
        return "Reading share link…";
    if (m_text.isEmpty())
        return "Pick accounts below, then where to join.";
    // Text that is neither readable nor a share link starts no request and so has no error of its
    // own.
    return m_resolution.error.value_or("Couldn't read that link");
}

Task<> JoinField::resolveShareLink(RobloxJoinTarget::ShareLink link, CancelToken cancel)
{
    // The account is chosen after the pause, so it is the one that fits when the request is made.
    co_await m_clock.sleep(typingPause, cancel);
    std::optional<QByteArray> secret;
    if (const auto account = askingAccount(m_accounts))
        secret = co_await m_accounts.secret(account->id, cancel);
    if (!secret) {
        show({.error = "Add a Roblox account to open share links."});
        co_return;
    }

    // show() replaces the whole resolution, so the flag goes out by itself when the result or the
    // error arrives.
    show({.resolving = true});
    try {
        show({.resolved =
                  co_await m_shareLinks.resolveShareLink(link.code, link.type, QString::fromUtf8(*secret), cancel)});
    } catch (const std::exception &error) {
        show({.error = errorText(error)});
    }
}

void JoinField::show(Resolution resolution)
{
    publish(this, m_resolution, std::move(resolution), &JoinField::changed);
}
