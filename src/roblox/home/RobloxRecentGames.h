#pragma once

#include "accounts/AccountStore.h"
#include "roblox/home/RobloxGameTile.h"
#include "roblox/web/RobloxWeb.h"

/// The experiences that one account played lately, as Roblox remembers them.
class RobloxRecentGames : public QObject {
    Q_OBJECT

public:
    RobloxRecentGames(RobloxWeb &web, AccountStore &store);

    const QList<RobloxGameTile> &recent() const { return m_state.recent; }
    const std::optional<QUuid> &recentFor() const { return m_state.recentFor; }

    /// Another account's games go at once; after that, a failure changes nothing.
    Task<> loadRecent(std::optional<Account> account, CancelToken cancel);

signals:
    void changed();

private:
    struct State {
        QList<RobloxGameTile> recent;
        std::optional<QUuid> recentFor;

        bool operator==(const State &) const = default;
    };

    RobloxWeb &m_web;
    AccountStore &m_store;
    State m_state;
    Latest m_load;
};
