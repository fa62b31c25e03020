#include "platform/macos/Mac.h"

#import <Security/Security.h>

namespace platform::mac {

namespace {

/// False for "there is no such item"; any other failure is thrown.
bool found(OSStatus status)
{
    if (status == errSecSuccess || status == errSecItemNotFound)
        return status == errSecSuccess;
    NSString *message = CFBridgingRelease(SecCopyErrorMessageString(status, nullptr));
    throw SecretStore::Failure(status, QString::fromNSString(message));
}

NSMutableDictionary *query(const QString &service, const std::optional<QString> &account)
{
    NSMutableDictionary *attributes = [NSMutableDictionary dictionary];
    attributes[(__bridge NSString *)kSecClass] = (__bridge id)kSecClassGenericPassword;
    attributes[(__bridge NSString *)kSecAttrService] = service.toNSString();
    if (account)
        attributes[(__bridge NSString *)kSecAttrAccount] = account->toNSString();
    return attributes;
}

class Keychain : public SecretStore {
public:
    std::optional<QByteArray> read(const QString &service, const QString &account) override
    {
        @autoreleasepool {
            NSMutableDictionary *wanted = query(service, account);
            wanted[(__bridge NSString *)kSecReturnData] = @YES;
            wanted[(__bridge NSString *)kSecMatchLimit] = (__bridge id)kSecMatchLimitOne;
            CFTypeRef result = nullptr;
            if (!found(SecItemCopyMatching((__bridge CFDictionaryRef)wanted, &result)))
                return std::nullopt;
            NSData *data = CFBridgingRelease(result);
            return QByteArray::fromNSData(data);
        }
    }

    void write(const QString &service, const QString &account, const QString &label, const QByteArray &data) override
    {
        @autoreleasepool {
            NSMutableDictionary *item = query(service, account);
            NSDictionary *change = @{(__bridge NSString *)kSecValueData : data.toNSData()};
            if (found(SecItemUpdate((__bridge CFDictionaryRef)item, (__bridge CFDictionaryRef)change)))
                return;
            [item addEntriesFromDictionary:change];
            item[(__bridge NSString *)kSecAttrLabel] = label.toNSString();
            item[(__bridge NSString *)kSecAttrAccessible] =
                (__bridge id)kSecAttrAccessibleAfterFirstUnlockThisDeviceOnly;
            if (!found(SecItemAdd((__bridge CFDictionaryRef)item, nullptr)))
                throw Failure(errSecItemNotFound, {});
        }
    }

    void remove(const QString &service, const QString &account) override
    {
        @autoreleasepool {
            NSDictionary *item = query(service, account);
            found(SecItemDelete((__bridge CFDictionaryRef)item));
        }
    }

    QStringList accounts(const QString &service) override
    {
        @autoreleasepool {
            NSMutableDictionary *wanted = query(service, std::nullopt);
            wanted[(__bridge NSString *)kSecReturnAttributes] = @YES;
            wanted[(__bridge NSString *)kSecMatchLimit] = (__bridge id)kSecMatchLimitAll;
            CFTypeRef result = nullptr;
            if (!found(SecItemCopyMatching((__bridge CFDictionaryRef)wanted, &result)))
                return {};
            NSArray *items = CFBridgingRelease(result);
            QStringList names;
            for (NSDictionary *item in items) {
                if (NSString *name = item[(__bridge NSString *)kSecAttrAccount])
                    names << QString::fromNSString(name);
            }
            return names;
        }
    }
};

} // namespace

std::unique_ptr<SecretStore> makeKeychain()
{
    return std::make_unique<Keychain>();
}

} // namespace platform::mac
