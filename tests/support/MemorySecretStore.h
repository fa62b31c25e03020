#pragma once

#include "platform/SecretStore.h"

#include <QMap>
#include <QMutex>

/// A keychain in memory, for tests that aren't about the real one and for failures that it can't be made to show.
class MemorySecretStore : public platform::SecretStore {
public:
    enum class Call { Read, Write, Remove, List };

    std::optional<QByteArray> read(const QString &service, const QString &account) override;
    void write(const QString &service, const QString &account, const QString &label, const QByteArray &data) override;
    void remove(const QString &service, const QString &account) override;
    QStringList accounts(const QString &service) override;

    /// From now on these calls fail as on a locked keychain.
    void refuse(const QList<Call> &calls);

private:
    void check(Call call) const;

    QMutex m_mutex;
    QList<Call> m_refused;
    QMap<QString, QMap<QString, QByteArray>> m_items;
};
