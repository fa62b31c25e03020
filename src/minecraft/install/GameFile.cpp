#include "minecraft/install/GameFile.h"

#include "core/Files.h"
#include "minecraft/install/MinecraftInstallError.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QScopeGuard>
#include <filesystem>

namespace {

void makeExecutable(const QString &path)
{
    std::error_code code;
    std::filesystem::permissions(QFile(path).filesystemFileName(), std::filesystem::perms(0755), code);
    if (code)
        throw FileError("change", path, code);
}

} // namespace

QString GameFile::name() const
{
    return QFileInfo(dest).fileName();
}

bool GameFile::isPresent(Check check) const
{
    const QFileInfo info(dest);
    // The size comes first, because asking for it also learns whether the file exists.
    if ((size && info.size() != *size) || !info.exists())
        return false;
    return check == Check::Size || !sha1 || sha1OfFile(dest) == sha1;
}

void GameFile::store(const QByteArray &body) const
{
    if (sha1 && sha1Of(body) != *sha1)
        throw MinecraftInstallError::badChecksum(name());
    Files::makeFolder(QFileInfo(dest).path());

    // What a kill leaves, the next start sweeps away.
    const QString part = Files::temporaryFor(dest);
    auto discard = qScopeGuard([&] { QFile::remove(part); });
    try {
        // Waiting for the disk thousands of times would take longer than the download. It isn't needed where the size
        // is known: a file that a power cut left short is noticed and fetched again.
        if (size)
            Files::write(part, body);
        else
            Files::replace(part, body);
    } catch (const FileError &error) {
        throw FileError("save", dest, error.code);
    }
    if (executable)
        makeExecutable(part);
    Files::rename(part, dest);
    discard.dismiss();
}

void GameFile::restoreMode() const
{
    if (executable)
        makeExecutable(dest);
}

QString sha1Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

std::optional<QString> sha1OfFile(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return std::nullopt;
    return QString::fromLatin1(hash.result().toHex());
}
