#pragma once

#include "platform/Pid.h"

#include <QStringList>

/// A program that only runs until it is signalled.
QString idlerProgram();

/// A real application bundle, which the native workspace finds once it is in ~/Applications.
struct AppBundle {
    QString name;
    QString bundleId;
    QString version = "1.0";
    /// Copied into the bundle, under `executableName` or else `name`.
    QString program = idlerProgram();
    QString executableName;

    /// Makes the bundle in ~/Applications, in place of any of that name, and returns its path.
    QString install() const;
    QString writeInto(const QString &folder) const;
    /// Starts the installed bundle's executable.
    platform::Pid start(const QStringList &arguments = {}) const;
};

/// Starts a process that looks like a game under Proton: its command line names `windowsPath`.
platform::Pid startWindowsProgram(const QString &windowsPath);
