#include "roblox/client/RobloxLoginGuard.h"

#include "core/Files.h"
#include "core/Log.h"
#include "core/Observable.h"
#include "core/Text.h"

#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace {

constexpr Duration checkInterval = 3s;
constexpr std::array authKeys{"Username",
                              "UserId",
                              "DisplayName",
                              "AccountBlob",
                              "WebLogin",
                              "PreviousAccountsList",
                              "AccountSwitcherMetadataMap"};

std::optional<QByteArray> readIfPossible(const QString &path)
{
    try {
        return Files::read(path);
    } catch (const FileError &) {
        return std::nullopt;
    }
}

} // namespace

RobloxLoginGuard::RobloxLoginGuard(const RobloxPaths &paths, const RobloxProcesses &processes, Clock &clock)
    : m_cookieFile(paths.cookieFile())
    , m_storageFile(paths.storageFile())
    , m_processes(processes)
    , m_clock(clock)
{
    refreshAppLogin();
}

void RobloxLoginGuard::refreshAppLogin()
{
    const AppStorage storage = readStorage().value_or(AppStorage());
    std::optional<AppLogin> login;
    if (const auto userId = Text::nonEmpty(storage.description("UserId")))
        login = AppLogin{.userId = *userId, .username = storage.text("Username").value_or(QString())};
    publish(this, m_appLogin, login, &RobloxLoginGuard::appLoginChanged);
}

void RobloxLoginGuard::prepare(const QSet<QString> &altUserIds)
{
    // What a client that has just ended left behind must not become the next snapshot.
    tick();
    if (m_finalCheckIsDue)
        restoreIfChanged();
    refreshAppLogin();
    if (m_protecting)
        return;

    m_snapshot.reset();
    if (m_appLogin && altUserIds.contains(m_appLogin->userId))
        return;
    if (const auto cookies = readIfPossible(m_cookieFile))
        m_snapshot =
            Snapshot{.cookies = *cookies, .storage = Files::exists(m_storageFile) ? readStorage() : AppStorage()};
}

void RobloxLoginGuard::track(const ClientPid &client)
{
    if (!m_snapshot)
        return;
    m_guarded << client;
    if (publish(this, m_protecting, true, &RobloxLoginGuard::protectingChanged))
        detach(m_clock.every(checkInterval, [this] { tick(); }, m_checks.next()));
}

void RobloxLoginGuard::tick()
{
    // The snapshot is stale once protection has ended: the user may have signed in anew since.
    if (!m_protecting)
        return;
    m_guarded.removeIf([this](const ClientPid &client) { return !m_processes.isRunning(client); });
    restoreIfChanged();
    if (m_guarded.isEmpty()) {
        detach(finalCheck(m_checks.next()));
        publish(this, m_protecting, false, &RobloxLoginGuard::protectingChanged);
    }
}

/// The system may write a client's cookies a moment after the client has ended.
Task<> RobloxLoginGuard::finalCheck(CancelToken cancel)
{
    const QScopedValueRollback due(m_finalCheckIsDue, true);
    co_await m_clock.sleep(checkInterval, cancel);
    restoreIfChanged();
    refreshAppLogin();
}

std::optional<AppStorage> RobloxLoginGuard::readStorage() const
{
    return AppStorage::parse(readIfPossible(m_storageFile).value_or(QByteArray()));
}

void RobloxLoginGuard::restoreIfChanged() const
{
    if (m_snapshot)
        restoreCookies(m_snapshot->cookies);
    if (m_snapshot && m_snapshot->storage)
        restoreStorage(*m_snapshot->storage);
}

void RobloxLoginGuard::restoreCookies(const QByteArray &cookies) const
{
    const auto current = readIfPossible(m_cookieFile);
    if (current == cookies)
        return;
    try {
        // The app's session: a file that has to be made anew is the user's alone from its first byte.
        Files::replace(m_cookieFile, cookies, Files::NewFile::Private);
        Log::guardian.info("Restored Roblox app cookies");
    } catch (const FileError &error) {
        Log::guardian.error(u"Cookie restore failed: %1"_s.arg(errorText(error)));
    }
}

void RobloxLoginGuard::restoreStorage(const AppStorage &saved) const
{
    auto current = readStorage();
    if (!current)
        return;
    bool changed = false;
    for (const char *name : authKeys) {
        if (current->description(name) != saved.description(name)) {
            current->copyEntry(name, saved);
            changed = true;
        }
    }
    try {
        if (changed)
            Files::replace(m_storageFile, current->toJson(), Files::NewFile::Private);
    } catch (const FileError &error) {
        // The difference is still there at the next check.
        Log::guardian.error(u"Login storage restore failed: %1"_s.arg(errorText(error)));
    }
}
