#include "views/roblox/home/RobloxSectionModel.h"

#include "roblox/web/LauncherError.h"
#include "views/roblox/home/Visits.h"
#include "views/theme/Format.h"

using namespace Qt::StringLiterals;

RobloxSectionModel::RobloxSectionModel(const RobloxPageServices &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
    connect(&services.library, &GameLibrary::statesChanged, this, &RobloxSectionModel::readApp);
    // A launch may have updated the app.
    connect(&services.launcher, &RobloxLauncher::busyChanged, this, &RobloxSectionModel::readApp);
    connect(&services.launcher, &RobloxLauncher::statusChanged, this, &RobloxSectionModel::statusChanged);
    connect(&services.launcher, &RobloxLauncher::errorChanged, this, &RobloxSectionModel::errorChanged);
    connect(&services.accounts, &AccountStore::changed, this, &RobloxSectionModel::accountsChanged);
    connect(&services.activity, &ActivityWatcher::currentChanged, this, &RobloxSectionModel::playtimeChanged);
    connect(&services.activity, &ActivityWatcher::historyChanged, this, &RobloxSectionModel::playtimeChanged);
    detach(services.clock.every(1min, [this] { emit playtimeChanged(); }, m_lifetime.token()));
    readApp();
}

QString RobloxSectionModel::playtimeToday() const
{
    return Format::playTime(Visits::secondsToday(Visits::newestFirst(m_services.activity), m_services.clock.now()));
}

bool RobloxSectionModel::offersSettings() const
{
    return m_services.launcher.errorNeedsAppManagement() && m_services.desktop.hasSettingsPanes();
}

void RobloxSectionModel::openSettings()
{
    m_services.desktop.openSettings(LauncherError::appManagementSettings);
}

void RobloxSectionModel::readApp()
{
    const auto version = m_services.paths.version();
    m_version = version ? "v" + *version : u"Not installed"_s;
    m_game = GameInfo::of(m_services.game);
    emit appChanged();
}
