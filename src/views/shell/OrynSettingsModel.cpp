/*
 * Backs the settings page: it passes on Discord's state, names the build and exports diagnostics
 * to a text file. Both Discord signals feed one change signal, so the properties bound to it are
 * read again together. An export is a coroutine that writes in the background and reports through
 * a flag and an error text.
 */
#include "views/shell/OrynSettingsModel.h"

#include "core/Files.h"
#include "core/Version.h"

using namespace Qt::StringLiterals;

OrynSettingsModel::OrynSettingsModel(const ShellServices &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
    connect(&services.discord, &DiscordPresence::settingsChanged, this, &OrynSettingsModel::discordChanged);
    connect(&services.discord, &DiscordPresence::statusChanged, this, &OrynSettingsModel::discordChanged);
}

QString OrynSettingsModel::version() const
{
    return u"%1 (%2)"_s.arg(Version::name, Version::build);
}

void OrynSettingsModel::openDataFolder()
{
    m_services.desktop.openPath(m_services.paths.support());
}

QUrl OrynSettingsModel::suggestedExportFile() const
{
    // The date is the one in UTC, which can differ from the user's: 23:30 at UTC-5 already gives
    // tomorrow's.
    const QString today = m_services.clock.now().toUTC().date().toString(Qt::ISODate);
    return QUrl::fromLocalFile(m_services.system.folders.home + "/Oryn-diagnostics-" + today + ".txt");
}

void OrynSettingsModel::exportDiagnostics(const QUrl &file)
{
    // A request made while an export runs is dropped, as is a target that isn't a local file.
    if (file.isLocalFile() && !m_exporting)
        detach(runExport(file.toLocalFile(), m_lifetime.token()));
}

Task<> OrynSettingsModel::runExport(QString path, CancelToken cancel)
{
    m_exporting = true;
    emit exportChanged();
    try {
        // The text is finished before the work moves to the background, so the lambda carries only
        // its own copies and no reference to a service.
        const QString text = m_services.log.exportText(system(), m_services.robloxPaths.version());
        co_await inBackground([path, text] { Files::replace(path, text.toUtf8()); }, cancel);
        // Reached only when the write didn't throw, so a failed export reveals nothing.
        m_services.desktop.reveal(path);
    } catch (const std::exception &error) {
        m_exportError = "Couldn't export diagnostics: " + errorText(error);
    }
    m_exporting = false;
    emit exportChanged();
}
