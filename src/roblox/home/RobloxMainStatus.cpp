#include "roblox/home/RobloxMainStatus.h"

#include "core/Observable.h"
#include "core/Text.h"
#include "roblox/web/Roblox.h"

RobloxMainStatus::RobloxMainStatus(RobloxWeb &web, AccountStore &store, Clock &clock)
    : m_web(web)
    , m_store(store)
    , m_clock(clock)
{
}

std::optional<MainStatus> RobloxMainStatus::current() const
{
    const auto main = m_store.mainAccount(Roblox::gameId);
    return main && main->id == m_state.accountId ? m_state.status : std::nullopt;
}

Task<> RobloxMainStatus::refreshMain(std::optional<Account> account, std::optional<RobloxSession> local,
                                     std::optional<RobloxPrivateLink> privateLink, CancelToken cancel)
{
    cancel = cancel | m_refresh.next();
    const auto userId = account ? Text::integer(account->userId) : std::nullopt;
    if (!userId) {
        publish(this, m_state, {}, &RobloxMainStatus::changed);
        co_return;
    }
    const auto secret = co_await m_store.secret(account->id, cancel);
    if (!secret)
        co_return;

    const auto entry = (co_await m_web.lookups.presence({*userId}, QString::fromUtf8(*secret), cancel)).value(*userId);
    MainStatus status{.presence = entry.presence,
                      .location = entry.location,
                      .placeId = entry.placeId,
                      .jobId = entry.jobId,
                      .checkedAt = m_clock.now()};
    status.fillHiddenServer(local, privateLink);

    if (m_state.status && m_state.accountId == account->id && m_state.status->placeId == status.placeId)
        status.iconURL = m_state.status->iconURL;
    else if (status.placeId)
        status.iconURL = (co_await m_web.api.game(*status.placeId, cancel)).icon;
    publish(this, m_state, {.status = status, .accountId = account->id}, &RobloxMainStatus::changed);
}
