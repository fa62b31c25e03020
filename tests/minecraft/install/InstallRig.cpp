#include "minecraft/install/InstallRig.h"

#include "minecraft/meta/Hosts.h"

InstallRig::InstallRig(const QString &host)
    : installer(http, endpoints, paths, hostNamed(host))
{
    mojang.attach(endpoints);
    fabric.attach(endpoints);
    forge.attach(endpoints);
}

Task<MCPrepared> InstallRig::prepare(const QString &id)
{
    reports.clear();
    return installer.prepare(id, gameDir, progress(), {});
}

InstallProgress InstallRig::progress()
{
    return [this](const QString &status, std::optional<double>) { reports << status; };
}

QStringList InstallRig::takeFetched()
{
    QStringList fetched;
    for (const ServedRequest &request : mojang.files.requests())
        fetched << request.path;
    mojang.files.forgetRequests();
    return fetched;
}

QStringList fileNames(const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names << QFileInfo(path).fileName();
    return names;
}
