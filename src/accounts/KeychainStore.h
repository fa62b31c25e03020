#pragma once

#include "core/Task.h"
#include "platform/SecretStore.h"

#include <QThreadPool>
#include <QUuid>

class Vault;

/// The secrets of all accounts, by account id, kept in one item of the system keychain.
///
/// Operations run on one worker thread in the order they were asked for. Once asked for they happen, also when the
/// caller stops waiting or the program quits. Failures are thrown as `Failure`.
class KeychainStore {
public:
    using Failure = platform::SecretStore::Failure;

    explicit KeychainStore(platform::SecretStore &keychain);
    ~KeychainStore();

    /// Nothing means that there is no such secret; a keychain that is locked or unreachable is a failure.
    Task<std::optional<QByteArray>> get(QUuid id, CancelToken cancel);
    Task<> set(QByteArray secret, QUuid id, CancelToken cancel);

    /// Stores a renewed secret only while `previous` is still the account's, and says whether it did. A renewal that
    /// ends late must neither bring back a removed account's secret nor undo a newer sign-in.
    Task<bool> replace(QByteArray previous, QByteArray renewed, QUuid id, CancelToken cancel);

    /// Not waited for; a failure is only logged.
    void remove(const QUuid &id);

private:
    std::unique_ptr<Vault> m_vault;
    QThreadPool m_worker;
    CancelSource m_lifetime;
};
