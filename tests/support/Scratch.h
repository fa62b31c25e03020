#pragma once

#include "core/Log.h"

#include <QMap>
#include <QProcessEnvironment>
#include <QString>

/// Writes a file, creating its folders.
void writeFile(const QString &path, const QByteArray &bytes);
void appendToFile(const QString &path, const QByteArray &bytes);
/// Empty when there is no such file.
QByteArray contentOf(const QString &path);
/// Every file below `folder` by its relative path, with its content.
QMap<QString, QByteArray> filesBelow(const QString &folder);

/// The messages logged so far, in order.
QStringList messagesIn(const LogStore &log);

/// This process's environment as a start from another session has it: with `runtimeFolder` as its runtime folder, or
/// with none when that is empty.
QProcessEnvironment fromAnotherSession(const QString &runtimeFolder);
