#pragma once

#include "platform/SecretStore.h"

#include <QMap>
#include <QUuid>

/// The keychain item that holds every secret, as a JSON object from account id to Base64. It is read once and then
/// served from memory. Calls block and throw `SecretStore::Failure`; `KeychainStore` makes them, from one thread.
class Vault {
public:
    explicit Vault(platform::SecretStore &keychain);

    std::optional<QByteArray> get(const QUuid &id);
    void set(const QByteArray &secret, const QUuid &id);
    void remove(const QUuid &id);

private:
    using Secrets = QMap<QString, QByteArray>;

    const Secrets &secrets();
    Secrets load();
    Secrets migrateLegacyItems();
    void saveAside(const QByteArray &unreadable);
    void write(const Secrets &secrets);
    void removeLegacyItems();

    platform::SecretStore &m_keychain;
    std::optional<Secrets> m_cache;
    /// Items of the older layout whose secrets are in the cache; they go once the vault is written.
    QStringList m_legacyItems;
};
