#pragma once

#include "core/Endpoints.h"
#include "core/HTTP.h"
#include "core/Settings.h"

struct DeviceCode {
    QString deviceCode;
    /// What the user types on the page at `verificationURI`.
    QString userCode;
    QUrl verificationURI;
    std::chrono::seconds expiresIn;
    std::optional<std::chrono::seconds> interval;
};

struct MSToken {
    QString accessToken;
    std::optional<QString> refreshToken;
};

/// Microsoft's OAuth grants. A refusal is thrown as `SignInFailure`.
class MicrosoftIdentity {
public:
    /// The setting in which the user keeps the id of their own app registration.
    static constexpr auto clientIDKey = "minecraftClientID";

    MicrosoftIdentity(HTTP &http, const Endpoints &endpoints, const Settings &settings, Clock &clock);

    /// Read anew each time; nothing when it is blank.
    std::optional<QString> clientID() const;

    Task<DeviceCode> startDeviceCode(CancelToken cancel);
    /// Waits until the user has entered the code.
    Task<MSToken> pollToken(DeviceCode code, CancelToken cancel);
    Task<MSToken> refreshMS(QString refreshToken, CancelToken cancel);

private:
    QString requiredClientID() const;
    Task<HttpResponse> form(const QString &endpoint, const Urls::Fields &fields, CancelToken cancel);

    HTTP &m_http;
    const Endpoints &m_endpoints;
    const Settings &m_settings;
    Clock &m_clock;
};
