/*
 * Keeps secrets in a map from service to account to data, with one mutex around every operation.
 * Each operation first checks whether its kind is refused, so a refused call throws before it
 * changes anything.
 */
#include "support/MemorySecretStore.h"

std::optional<QByteArray> MemorySecretStore::read(const QString &service, const QString &account)
{
    const QMutexLocker lock(&m_mutex);
    check(Call::Read);
    return m_items[service].contains(account) ? std::optional(m_items[service][account]) : std::nullopt;
}

void MemorySecretStore::write(const QString &service, const QString &account, const QString &, const QByteArray &data)
{
    const QMutexLocker lock(&m_mutex);
    check(Call::Write);
    m_items[service][account] = data;
}

void MemorySecretStore::remove(const QString &service, const QString &account)
{
    const QMutexLocker lock(&m_mutex);
    check(Call::Remove);
    m_items[service].remove(account);
}

QStringList MemorySecretStore::accounts(const QString &service)
{
    const QMutexLocker lock(&m_mutex);
    check(Call::List);
    return m_items[service].keys();
}

void MemorySecretStore::refuse(const QList<Call> &calls)
{
    const QMutexLocker lock(&m_mutex);
    // Replaces the earlier list, so an empty one lets all calls through again.
    m_refused = calls;
}

// Callers already hold the mutex, so this must not lock it again.
void MemorySecretStore::check(Call call) const
{
    if (m_refused.contains(call))
        throw Failure(-25308, "The keychain is locked.");
}
