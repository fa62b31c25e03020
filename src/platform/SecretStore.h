#pragma once

#include "platform/Wording.h"

#include <QByteArray>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace platform {

/// The system keychain: named items, grouped by service. Calls block, so they belong on a worker thread.
/// Whatever is not "there is no such item" (locked, unreachable, refused) throws `Failure`.
class SecretStore {
public:
    class Failure : public std::runtime_error {
    public:
        Failure(int status, const QString &message)
            : std::runtime_error(
                  wording()
                      .keychainError.arg(QString::number(status), message.isEmpty() ? "unknown" : message)
                      .toStdString())
            , status(status)
        {
        }

        int status;
    };

    virtual ~SecretStore() = default;

    virtual std::optional<QByteArray> read(const QString &service, const QString &account) = 0;
    /// Replaces the item's data, or creates the item with `label`.
    virtual void write(const QString &service, const QString &account, const QString &label,
                       const QByteArray &data) = 0;
    virtual void remove(const QString &service, const QString &account) = 0;
    /// The account names of all the service's items.
    virtual QStringList accounts(const QString &service) = 0;
};

} // namespace platform
