/*
 * Turns the blocking calls of `ModOverlay` into tasks: `run` carries them to the pool and maps
 * what they throw, while `ensureFolder` works directly on the calling thread.
 */
#include "roblox/client/ModManager.h"

#include "core/Async.h"
#include "roblox/web/LauncherError.h"

#include <QDir>

// Must stay above its callers, since its return type is deduced from the body.
template <typename Operation>
auto ModManager::run(Operation operation, const CancelToken &cancel) const
{
    // The job holds its own copy of the overlay, so it doesn't need the manager if it goes on
    // after a cancelled wait.
    const auto work = [overlay = m_overlay, operation] {
        try {
            return std::invoke(operation, overlay);
        } catch (const std::exception &) {
            std::rethrow_exception(LauncherError::map(std::current_exception()));
        }
    };
    return inBackground(work, cancel, &m_appChanges);
}

ModManager::ModManager(const RobloxPaths &paths, QThreadPool &appChanges)
    : m_overlay(paths)
    , m_appChanges(appChanges)
{
}

void ModManager::ensureFolder() const
{
    QDir().mkpath(folder());
}

Task<QStringList> ModManager::availableMods(CancelToken cancel) const
{
    return run(&ModOverlay::availableMods, cancel);
}

Task<qsizetype> ModManager::appliedCount(CancelToken cancel) const
{
    return run(&ModOverlay::appliedCount, cancel);
}

Task<qsizetype> ModManager::apply(CancelToken cancel) const
{
    return run(&ModOverlay::apply, cancel);
}

Task<> ModManager::restore(CancelToken cancel) const
{
    return run(&ModOverlay::restore, cancel);
}
