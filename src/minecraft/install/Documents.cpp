/*
 * Reads and replaces whole files; a file error becomes an empty result or a log line.
 */
#include "minecraft/install/Documents.h"

#include "core/Log.h"

#include <QFileInfo>

std::optional<QByteArray> Documents::bytes(const QString &path)
{
    try {
        return Files::read(path);
    } catch (const FileError &) {
        return std::nullopt;
    }
}

void Documents::keepCopy(const QString &path, const QByteArray &body)
{
    // An unchanged file isn't rewritten; a missing one never equals `body`, even an empty one.
    if (bytes(path) == body)
        return;
    try {
        Files::makeFolder(QFileInfo(path).path());
        Files::replace(path, body);
    } catch (const FileError &error) {
        Log::minecraft.info(errorText(error));
    }
}
