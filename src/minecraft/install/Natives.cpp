/*
 * Unpacks native jars into a folder and leaves a marker file there that names them. A later call
 * with the same jar names finds the marker and does nothing; otherwise the folder is emptied and
 * filled again. The disk work runs in the background.
 */
#include "minecraft/install/Natives.h"

#include "core/Archive.h"
#include "core/Log.h"
#include "minecraft/install/Documents.h"
#include "minecraft/install/MinecraftInstallError.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr char marker[] = "/.oryn-extracted";

// Uses the file names without their folders, sorted: "b.jar" and "a.jar" give "a.jar\nb.jar".
QByteArray markerText(const QList<Natives::Jar> &jars)
{
    QStringList names;
    for (const Natives::Jar &jar : jars)
        names << QFileInfo(jar.path).fileName();
    names.sort();
    return names.join('\n').toUtf8();
}

bool excludes(const QString &pattern, const QString &entry)
{
    // A folder pattern gets a "*" at its end, so "META-INF/" also covers "META-INF/a/b.txt".
    // Everything is escaped first, and then just the two wildcards are turned back into
    // expressions.
    QString expression = QRegularExpression::escape(pattern.endsWith('/') ? pattern + '*' : pattern);
    expression.replace("\\*", ".*").replace("\\?", ".");
    return QRegularExpression(QRegularExpression::anchoredPattern(expression)).match(entry).hasMatch();
}

void unpack(const Natives::Jar &jar, const QString &folder)
{
    try {
        Archive::extract(jar.path, folder, [&](const QString &entry) {
            return std::ranges::none_of(jar.exclude, [&](const QString &pattern) { return excludes(pattern, entry); });
        });
    } catch (const std::exception &error) {
        // The cause goes to the log, because the error thrown next names just the jar.
        Log::minecraft.error(errorText(error));
        throw MinecraftInstallError::extractFailed(QFileInfo(jar.path).fileName());
    }
}

/// Whether the folder had to be emptied.
bool emptyUnlessCurrent(const QString &folder, const QByteArray &expected)
{
    if (Documents::bytes(folder + marker) == expected)
        return false;
    QDir(folder).removeRecursively();
    Files::makeFolder(folder);
    return true;
}

} // namespace

Task<> Natives::extract(QList<Jar> jars, QString folder, InstallProgress progress, CancelToken cancel)
{
    const QByteArray expected = markerText(jars);
    // The folder is checked before the list is, so old files go even when there are no jars to
    // unpack.
    if (!co_await inBackground([=] { return emptyUnlessCurrent(folder, expected); }, cancel) || jars.isEmpty())
        co_return;

    progress("Unpacking natives…", std::nullopt);
    co_await inBackground(
        [=] {
            for (const Jar &jar : jars)
                unpack(jar, folder);
            // Written last: if a jar fails, no marker is left and the next call starts with an
            // emptied folder.
            Files::replace(folder + marker, expected);
        },
        cancel);
}
