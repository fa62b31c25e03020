#include "views/roblox/settings/ModChanges.h"

#include "core/Async.h"

ModChanges::ModChanges(const ModManager &mods, RobloxLauncher &launcher)
    : m_mods(mods)
    , m_launcher(launcher)
{
}

void ModChanges::start(Change change)
{
    if (!m_running)
        detach(run(change, m_lifetime.token()));
}

Task<> ModChanges::run(Change change, CancelToken cancel)
{
    const std::optional<QString> earlierError = m_launcher.errorMessage();
    m_running = change;
    emit started();
    // A launch may be updating the app, and its clients read the resources as they start.
    while (m_launcher.isBusy())
        co_await nextSignal(&m_launcher, &RobloxLauncher::busyChanged, cancel);
    try {
        if (change == Change::Apply)
            co_await apply(earlierError, cancel);
        else
            co_await m_mods.restore(cancel);
    } catch (const std::exception &error) {
        m_launcher.report(error);
    }
    m_running.reset();
    emit finished();
}

Task<> ModChanges::apply(std::optional<QString> earlierError, CancelToken cancel)
{
    const qsizetype copied = co_await m_mods.apply(cancel);
    // What a launch has reported in the meantime has yet to be read.
    if (m_launcher.errorMessage() == earlierError)
        m_launcher.dismissError();
    if (copied == 0)
        m_launcher.report("No mod files found in the Modifications folder.");
}
