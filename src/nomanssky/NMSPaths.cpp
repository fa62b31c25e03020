/*
 * Builds the Steam links and the save paths; only the support path is stored, while the save root,
 * the profiles and the running state are asked of the workspace or the disk on each call.
 */
#include "nomanssky/NMSPaths.h"

#include "nomanssky/NMSFiles.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int steamAppId = 275850;

} // namespace

QUrl NMSPaths::launchURL()
{
    return {u"steam://rungameid/%1"_s.arg(steamAppId)};
}

QUrl NMSPaths::storeURL()
{
    return {u"steam://store/%1"_s.arg(steamAppId)};
}

NMSPaths::NMSPaths(const platform::Workspace &workspace, const QString &dataFolder)
    : m_workspace(workspace)
    , m_support(dataFolder + "/NoMansSky")
{
}

QString NMSPaths::saveRoot() const
{
    return m_workspace.applicationSupport(bundleId) + "/HelloGames/NMS";
}

QStringList NMSPaths::profiles() const
{
    // Empty when the save root can't be read.
    return NMSFiles::matching(saveRoot(), "st_*");
}

bool NMSPaths::isRunning() const
{
    return !m_workspace.running(bundleId).isEmpty();
}
