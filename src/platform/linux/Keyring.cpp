#include "platform/linux/Keyring.h"

#include "platform/System.h"

#include <memory>
#include <vector>

// GLib has a struct member of this name.
#undef signals
#include <libsecret/secret.h>

namespace platform {

namespace {

template <auto release>
struct Releaser {
    void operator()(auto *pointer) const { release(pointer); }
};
template <typename T, auto release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<release>>;
using Attributes = Owned<GHashTable, g_hash_table_unref>;
using Value = Owned<SecretValue, secret_value_unref>;

/// Calls `function` with a place for its error as the last argument, and throws what it leaves there.
auto checked(auto function, auto... arguments)
{
    GError *error = nullptr;
    const auto result = function(arguments..., &error);
    if (const Owned<GError, g_error_free> owned{error})
        throw SecretStore::Failure(error->code, QString::fromUtf8(error->message));
    return result;
}

SecretStore::Failure locked()
{
    return {SECRET_ERROR_IS_LOCKED, "The keyring is locked."};
}

Attributes attributes(const QString &service, const std::optional<QString> &account)
{
    Attributes table(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free));
    g_hash_table_insert(table.get(), g_strdup("service"), g_strdup(qUtf8Printable(service)));
    if (account)
        g_hash_table_insert(table.get(), g_strdup("account"), g_strdup(qUtf8Printable(*account)));
    return table;
}

Owned<SecretService> connect()
{
    try {
        return Owned<SecretService>(
            checked(secret_service_open_sync, SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, nullptr));
    } catch (const SecretStore::Failure &failure) {
        writeSystemLog(LogLevel::Info, "keychain", failure.what());
        throw SecretStore::Failure(
            failure.status, "No keyring answers. Start one that offers the Secret Service, such as GNOME Keyring.");
    }
}

/// A connection whose default collection is unlocked. A locked one may hide its items, which must not read as "none".
Owned<SecretService> unlockedService()
{
    auto service = connect();
    const Owned<SecretCollection> collection(checked(secret_collection_for_alias_sync, service.get(),
                                                     SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr));
    if (collection && secret_collection_get_locked(collection.get())) {
        const Owned<GList, g_list_free> list(g_list_append(nullptr, collection.get()));
        if (checked(secret_service_unlock_sync, service.get(), list.get(), nullptr, nullptr) < 1)
            throw locked();
    }
    return service;
}

/// Keeps the bus's callbacks on this thread, and runs those that are left. Otherwise they go to the main thread's
/// event loop, and reach objects there while this thread is releasing them.
struct OwnContext {
    OwnContext() { g_main_context_push_thread_default(context.get()); }
    ~OwnContext()
    {
        while (g_main_context_iteration(context.get(), false)) {}
        g_main_context_pop_thread_default(context.get());
    }

    Owned<GMainContext, g_main_context_unref> context{g_main_context_new()};
};

/// The matching items, all of them unlocked.
class Search {
public:
    explicit Search(const Attributes &wanted)
    {
        const auto flags = SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);
        const Owned<GList, g_list_free> list(
            checked(secret_service_search_sync, service.get(), nullptr, wanted.get(), flags, nullptr));
        for (const GList *node = list.get(); node; node = node->next)
            items.emplace_back(static_cast<SecretItem *>(node->data));
        for (const auto &item : items) {
            if (!Value(secret_item_get_secret(item.get())))
                throw locked();
        }
    }

    OwnContext context;
    // An item doesn't keep its service alive.
    Owned<SecretService> service = unlockedService();
    std::vector<Owned<SecretItem>> items;
};

} // namespace

std::optional<QByteArray> Keyring::read(const QString &service, const QString &account)
{
    const Search found(attributes(service, account));
    if (found.items.empty())
        return std::nullopt;
    const Value value(secret_item_get_secret(found.items.front().get()));
    gsize size = 0;
    const char *data = secret_value_get(value.get(), &size);
    return QByteArray(data, qsizetype(size));
}

void Keyring::write(const QString &service, const QString &account, const QString &label, const QByteArray &data)
{
    const Attributes wanted = attributes(service, account);
    const Value value(secret_value_new(data.constData(), data.size(), "application/octet-stream"));
    const Search found(wanted);
    // In place, because the item may be in a collection that is no longer the default one.
    const bool stored = found.items.empty()
                          ? checked(secret_service_store_sync, found.service.get(), nullptr, wanted.get(),
                                    SECRET_COLLECTION_DEFAULT, label.toUtf8().constData(), value.get(), nullptr)
                          : checked(secret_item_set_secret_sync, found.items.front().get(), value.get(), nullptr);
    if (!stored)
        throw locked();
}

void Keyring::remove(const QString &service, const QString &account)
{
    const Search found(attributes(service, account));
    for (const auto &item : found.items) {
        if (!checked(secret_item_delete_sync, item.get(), nullptr))
            throw locked();
    }
}

QStringList Keyring::accounts(const QString &service)
{
    const Search found(attributes(service, std::nullopt));
    QStringList names;
    for (const auto &item : found.items) {
        const Attributes table(secret_item_get_attributes(item.get()));
        if (const auto *name = static_cast<const char *>(g_hash_table_lookup(table.get(), "account")))
            names << QString::fromUtf8(name);
    }
    return names;
}

} // namespace platform
