#pragma once

#include "core/Error.h"

/// A step of an installation that failed. Network, decoding and file errors are thrown as themselves.
class MinecraftInstallError : public Error {
public:
    static MinecraftInstallError unknownVersion(const QString &id);
    static MinecraftInstallError badChecksum(const QString &name);
    static MinecraftInstallError http(int status, const QString &name);
    static MinecraftInstallError noJava(const QString &component);
    static MinecraftInstallError extractFailed(const QString &fileName);
    static MinecraftInstallError loaderInstall(const QString &loader, const QString &logPath);
    static MinecraftInstallError needsRosetta();
    /// A file that has neither a checksum nor a secure address.
    static MinecraftInstallError unverifiable(const QString &name);

private:
    using Error::Error;
};
