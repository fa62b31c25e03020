#include "accounts/Vault.h"

#include "core/Log.h"
#include "core/Stored.h"
#include "core/StrictJson.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;
using Failure = platform::SecretStore::Failure;

namespace {

const QString service = "com.tov.launcher.accounts";
const QString vaultItem = "vault";
const QString label = "Oryn accounts";

QByteArray fromBase64(const StrictJson &json)
{
    const auto bytes = QByteArray::fromBase64Encoding(json.text().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        json.fail("Base64");
    return *bytes;
}

/// An earlier migration may have left ids in lower case. Where both forms exist, the upper-case one is the newer.
QMap<QString, QByteArray> withUpperCaseIds(const QMap<QString, QByteArray> &secrets)
{
    QMap<QString, QByteArray> result;
    for (const auto &[id, secret] : secrets.asKeyValueRange())
        result.insert(id.toUpper(), secrets.value(id.toUpper(), secret));
    return result;
}

} // namespace

Vault::Vault(platform::SecretStore &keychain)
    : m_keychain(keychain)
{
}

std::optional<QByteArray> Vault::get(const QUuid &id)
{
    const Secrets &all = secrets();
    const auto found = all.find(Stored::uuidText(id));
    return found == all.end() ? std::nullopt : std::optional(*found);
}

void Vault::set(const QByteArray &secret, const QUuid &id)
{
    Secrets changed = secrets();
    changed.insert(Stored::uuidText(id), secret);
    write(changed);
}

void Vault::remove(const QUuid &id)
{
    Secrets changed = secrets();
    if (changed.remove(Stored::uuidText(id)))
        write(changed);
}

const Vault::Secrets &Vault::secrets()
{
    try {
        if (!m_cache)
            m_cache = load();
        return *m_cache;
    } catch (const Failure &failure) {
        Log::keychain.error("Vault read failed: " + QString::number(failure.status));
        throw;
    }
}

Vault::Secrets Vault::load()
{
    const auto bytes = m_keychain.read(service, vaultItem);
    if (!bytes)
        return migrateLegacyItems();
    try {
        return withUpperCaseIds(StrictJson::parse(*bytes).map(fromBase64));
    } catch (const DecodeError &) {
        saveAside(*bytes);
        return {};
    }
}

/// A failed read passes through: starting empty would write a vault without these secrets, and with a vault in place
/// they would never be looked for again.
Vault::Secrets Vault::migrateLegacyItems()
{
    Secrets found;
    for (const QString &name : m_keychain.accounts(service)) {
        if (const auto secret = Stored::uuid(name) ? m_keychain.read(service, name) : std::nullopt)
            found.insert(name, *secret);
    }
    m_legacyItems = found.keys();
    const Secrets migrated = withUpperCaseIds(found);
    try {
        if (!migrated.isEmpty())
            write(migrated);
    } catch (const Failure &) {
        // The older items stay where they are, and serve until a write succeeds.
    }
    return migrated;
}

void Vault::saveAside(const QByteArray &unreadable)
{
    qint64 seconds = QDateTime::currentSecsSinceEpoch();
    const QStringList taken = m_keychain.accounts(service);
    QString name;
    do
        name = "vault-unreadable-" + QString::number(seconds++);
    while (taken.contains(name));
    m_keychain.write(service, name, label, unreadable);
    Log::keychain.error(u"Vault unreadable; saved as %1, starting empty"_s.arg(name));
}

void Vault::write(const Secrets &secrets)
{
    QJsonObject json;
    for (const auto &[id, secret] : secrets.asKeyValueRange())
        json.insert(id, QString::fromLatin1(secret.toBase64()));
    m_keychain.write(service, vaultItem, label, QJsonDocument(json).toJson(QJsonDocument::Compact));
    m_cache = secrets;
    removeLegacyItems();
}

void Vault::removeLegacyItems()
{
    for (const QString &name : std::exchange(m_legacyItems, {})) {
        try {
            m_keychain.remove(service, name);
        } catch (const Failure &) {
            // The vault has its secret, so the item is only clutter.
        }
    }
}
