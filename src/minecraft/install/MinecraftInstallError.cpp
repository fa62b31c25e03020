/*
 * Turns failed install steps into errors whose messages are ready to show. The factories put a
 * name, status or path into a sentence and pass it to the constructor inherited from Error, which
 * is private in this class, so callers pick a case and don't write text.
 */
#include "minecraft/install/MinecraftInstallError.h"

#include "platform/Wording.h"

using namespace Qt::StringLiterals;

MinecraftInstallError MinecraftInstallError::unknownVersion(const QString &id)
{
    return MinecraftInstallError(u"Minecraft %1 isn't in Mojang's version list."_s.arg(id));
}

MinecraftInstallError MinecraftInstallError::badChecksum(const QString &name)
{
    return MinecraftInstallError(name + " didn't match Mojang's checksum. Try again.");
}

MinecraftInstallError MinecraftInstallError::http(int status, const QString &name)
{
    // Both values go in with one call to arg, so a "%2" inside the name stays as it is, where a
    // second, chained call would replace it.
    return MinecraftInstallError(u"Download of %1 failed (HTTP %2)."_s.arg(name, QString::number(status)));
}

MinecraftInstallError MinecraftInstallError::noJava(const QString &component)
{
    // The sentence comes from the platform's wording, and its placeholder receives the component.
    return MinecraftInstallError(platform::wording().noJavaRuntime.arg(component));
}

MinecraftInstallError MinecraftInstallError::extractFailed(const QString &fileName)
{
    return MinecraftInstallError(u"Couldn't unpack %1."_s.arg(fileName));
}

MinecraftInstallError MinecraftInstallError::loaderInstall(const QString &loader, const QString &logPath)
{
    return MinecraftInstallError(u"%1 didn't install. Installer log: %2"_s.arg(loader, logPath));
}

MinecraftInstallError MinecraftInstallError::needsRosetta()
{
    return MinecraftInstallError(
        "This Minecraft version needs Rosetta. Run `softwareupdate --install-rosetta` in Terminal, then try again.");
}

MinecraftInstallError MinecraftInstallError::unverifiable(const QString &name)
{
    return MinecraftInstallError(u"Refused to download %1: it has no checksum and no secure address."_s.arg(name));
}
