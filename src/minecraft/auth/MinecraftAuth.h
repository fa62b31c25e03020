#pragma once

#include "minecraft/auth/MCSession.h"
#include "minecraft/auth/MicrosoftIdentity.h"
#include "minecraft/auth/SignInFailure.h"
#include "minecraft/auth/XboxLive.h"

/// The sign-in chain: Microsoft, Xbox Live, the Minecraft services. It stores nothing and logs nothing.
class MinecraftAuth {
public:
    using Failure = SignInFailure;

    MinecraftAuth(HTTP &http, const Endpoints &endpoints, const Settings &settings, Clock &clock);

    /// The first leg, in which the user takes part.
    MicrosoftIdentity &microsoft() { return m_microsoft; }
    std::optional<QString> clientID() const { return m_microsoft.clientID(); }

    /// The rest of the chain.
    Task<MCSession> session(MSToken ms, CancelToken cancel);
    /// Renews a Microsoft session however long it still has to run. An offline one comes back as it is.
    Task<MCSession> refreshed(MCSession stored, CancelToken cancel);

private:
    struct Login {
        QString accessToken;
        qint64 lifetimeSeconds;
    };
    struct Profile {
        QString id;
        QString name;
    };

    Task<Login> logIn(XboxIdentity identity, CancelToken cancel);
    Task<Profile> profile(QString accessToken, CancelToken cancel);

    HTTP &m_http;
    const Endpoints &m_endpoints;
    Clock &m_clock;
    MicrosoftIdentity m_microsoft;
    XboxLive m_xbox;
};
