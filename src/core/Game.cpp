#include "core/Game.h"

#include <algorithm>

Game::Game(Info info, platform::Workspace &workspace)
    : m_info(std::move(info))
    , m_workspace(workspace)
{
}

bool Game::isInstalled() const
{
    return installedAppURL().has_value();
}

bool Game::isRunning() const
{
    return std::ranges::any_of(runningApplications(), &platform::RunningApplication::regular);
}

void Game::terminate()
{
    for (const auto &application : runningApplications())
        m_workspace.terminate(application.pid);
}

std::optional<QString> Game::installedAppURL() const
{
    for (const QString &bundleId : bundleIdentifiers()) {
        if (auto path = m_workspace.application(bundleId))
            return path;
    }
    return std::nullopt;
}

QImage Game::icon() const
{
    for (const QString &bundleId : bundleIdentifiers()) {
        if (m_workspace.application(bundleId))
            return m_workspace.icon(bundleId);
    }
    return {};
}

QList<platform::RunningApplication> Game::runningApplications() const
{
    QList<platform::RunningApplication> applications;
    for (const QString &bundleId : bundleIdentifiers())
        applications += m_workspace.running(bundleId);
    return applications;
}
