#pragma once

#include "roblox/web/RobloxWeb.h"
#include "standins/roblox/RobloxStandIn.h"
#include "support/Await.h"
#include "support/CoreRig.h"

/// The web clients before a stand-in that knows two users and one game.
struct RobloxWebRig : CoreRig {
    static constexpr qint64 aliceId = 5'000'000'000;
    static constexpr qint64 bobId = 2;
    static constexpr qint64 place = 1818;
    static constexpr qint64 universe = 77;

    RobloxWebRig();

    /// The next matching request gets this answer. Single quotes in `body` stand for double ones.
    void answer(Service service, const QString &prefix, QByteArray body, int status = 200);
    /// The path and query of each matching request so far.
    QByteArrayList targets(Service service, const QString &prefix = {});

    RobloxStandIn roblox;
    RobloxState::User &alice = roblox.addUser(aliceId, "alice", "Alice");
    RobloxState::User &bob = roblox.addUser(bobId, "bob");
    RobloxState::Game &game = roblox.addGame(place, "Harbour Café", universe);
    RobloxWeb web{http, endpoints, clock};
};

inline const QString expiredText = "Session expired. Sign in to this account again.";
