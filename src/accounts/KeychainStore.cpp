#include "accounts/KeychainStore.h"

#include "accounts/Vault.h"
#include "core/Async.h"
#include "core/Log.h"

KeychainStore::KeychainStore(platform::SecretStore &keychain)
    : m_vault(std::make_unique<Vault>(keychain))
{
    m_worker.setMaxThreadCount(1);
}

// The pool's destructor waits for the queued work, and the vault outlives it.
KeychainStore::~KeychainStore() = default;

Task<std::optional<QByteArray>> KeychainStore::get(QUuid id, CancelToken cancel)
{
    return inBackground([vault = m_vault.get(), id] { return vault->get(id); }, cancel | m_lifetime.token(), &m_worker);
}

Task<> KeychainStore::set(QByteArray secret, QUuid id, CancelToken cancel)
{
    const auto write = [vault = m_vault.get(), secret, id] { vault->set(secret, id); };
    return untilCancelled(inBackground(write, m_lifetime.token(), &m_worker), cancel);
}

Task<bool> KeychainStore::replace(QByteArray previous, QByteArray renewed, QUuid id, CancelToken cancel)
{
    const auto write = [vault = m_vault.get(), previous, renewed, id] {
        const bool isCurrent = vault->get(id) == previous;
        if (isCurrent)
            vault->set(renewed, id);
        return isCurrent;
    };
    return untilCancelled(inBackground(write, m_lifetime.token(), &m_worker), cancel);
}

void KeychainStore::remove(const QUuid &id)
{
    m_worker.start([vault = m_vault.get(), id] {
        try {
            vault->remove(id);
        } catch (const Failure &failure) {
            Log::keychain.error("Vault delete failed: " + QString::number(failure.status));
        }
    });
}
