#pragma once

#include "minecraft/auth/MinecraftAccountProvider.h"
#include "platform/Desktop.h"
#include "views/theme/SignInRequest.h"

#include <QPointer>

/// Adds a Minecraft account: with Microsoft's device code, or from an offline name. It stores nothing itself.
class MinecraftSignInModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MinecraftSignInViews makes it")
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QString clientIDWarning READ clientIDWarning NOTIFY changed)
    Q_PROPERTY(Phase phase MEMBER m_phase NOTIFY changed)
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(QString host READ host NOTIFY changed)
    Q_PROPERTY(QString failure MEMBER m_failure NOTIFY changed)

public:
    enum Phase { Idle, Requesting, Waiting, Finishing, Failed };
    Q_ENUM(Phase)

    struct Dependencies {
        MinecraftAuth &auth;
        MinecraftAccountProvider &provider;
        platform::Desktop &desktop;
    };

    MinecraftSignInModel(const Dependencies &services, SignInRequest *request, QObject *parent);

    QColor accent() const { return m_services.provider.accent(); }
    /// Empty once a client id is set.
    QString clientIDWarning() const;
    QString code() const { return m_code.userCode; }
    QString host() const { return m_code.verificationURI.host(); }

    /// Starts the Microsoft sign-in, or starts it over.
    Q_INVOKABLE void start() { detach(signIn(m_signIn.next())); }
    Q_INVOKABLE void copyCodeAndOpen();
    Q_INVOKABLE bool isValidName(const QString &name) const { return isValidOfflineName(name); }
    Q_INVOKABLE void addOffline(const QString &name);
    Q_INVOKABLE void cancel();

signals:
    void changed();

private:
    Task<> signIn(CancelToken cancel);
    void enter(Phase phase);
    void complete(const MCSession &session);

    Dependencies m_services;
    QPointer<SignInRequest> m_request;
    Phase m_phase = Idle;
    DeviceCode m_code{};
    QString m_failure;
    Latest m_signIn;
};
