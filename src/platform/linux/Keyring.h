#pragma once

#include "platform/SecretStore.h"

namespace platform {

/// The Secret Service on the session bus. Each call connects afresh, so a keyring that starts late or restarts is
/// found.
class Keyring : public SecretStore {
public:
    std::optional<QByteArray> read(const QString &service, const QString &account) override;
    void write(const QString &service, const QString &account, const QString &label, const QByteArray &data) override;
    void remove(const QString &service, const QString &account) override;
    QStringList accounts(const QString &service) override;
};

} // namespace platform
