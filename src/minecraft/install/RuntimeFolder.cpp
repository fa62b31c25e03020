/*
 * Installs a Java runtime from its manifest in two steps around a download done by the caller.
 * `begin` checks the manifest, makes folders and returns the files to fetch; `finish` adds the
 * links and writes two markers. `readyJava` reads those markers later to tell whether the runtime
 * can be used as it is.
 */
#include "minecraft/install/RuntimeFolder.h"

#include "minecraft/install/Documents.h"

#include <QFileInfo>
#include <filesystem>

using namespace Qt::StringLiterals;

namespace {

constexpr char manifestMarker[] = "/.oryn-manifest";
constexpr char javaMarker[] = "/.oryn-java";

bool isLink(const MCJavaManifest::File &file)
{
    return file.type == "link" && file.target;
}

[[noreturn]] void refuseLink(const QString &path)
{
    throw Error(u"Refused the unsafe link \"%1\"."_s.arg(path));
}

// Takes the shortest path that ends in bin/java: "bin/java" wins over
// "jre.bundle/Contents/Home/bin/java". The slash in the suffix keeps out a path such as
// "sbin/java".
std::optional<QString> javaOf(const MCJavaManifest &manifest)
{
    QStringList paths = manifest.files.keys();
    paths.removeIf([](const QString &path) { return path != "bin/java" && !path.endsWith("/bin/java"); });
    return paths.isEmpty() ? std::nullopt : std::optional(std::ranges::min(paths, {}, &QString::size));
}

} // namespace

RuntimeFolder::RuntimeFolder(QString path)
    : m_path(std::move(path))
{
}

std::optional<QString> RuntimeFolder::readyJava(const QString &manifestSha1) const
{
    if (Documents::bytes(m_path + manifestMarker) != manifestSha1.toUtf8())
        return std::nullopt;
    // Without a java marker this is the folder itself, which isn't a file, so the runtime doesn't
    // count as ready.
    const QFileInfo java(m_path + '/' + Documents::bytes(m_path + javaMarker).value_or(QByteArray()));
    return java.isFile() && java.isExecutable() ? std::optional(java.filePath()) : std::nullopt;
}

QList<GameFile> RuntimeFolder::begin(const MCJavaManifest &manifest) const
{
    check(manifest);
    // Goes before anything is changed, so an installation that is broken off isn't taken for a
    // ready one.
    Files::remove(m_path + manifestMarker);

    QList<GameFile> files;
    for (const auto &[path, file] : manifest.files.asKeyValueRange()) {
        const QString dest = Files::join(m_path, path);
        // Links are passed over here; `finish` makes them once the files are there.
        if (file.type == "directory")
            Files::makeFolder(dest);
        else if (file.type == "file" && file.raw && QUrl(file.raw->url).isValid())
            files << GameFile{file.raw->url, dest, file.raw->sha1, file.raw->size, file.executable};
    }
    return files;
}

std::optional<QString> RuntimeFolder::finish(const MCJavaManifest &manifest, const QString &manifestSha1) const
{
    for (const auto &[path, file] : manifest.files.asKeyValueRange()) {
        if (isLink(file))
            link(path, *file.target);
    }
    const auto java = javaOf(manifest);
    if (!java)
        return std::nullopt;
    // The java marker comes first, because the manifest marker is the one that declares the
    // runtime ready and `readyJava` then relies on both.
    Files::replace(m_path + javaMarker, java->toUtf8());
    Files::replace(m_path + manifestMarker, manifestSha1.toUtf8());
    return Files::join(m_path, *java);
}

void RuntimeFolder::check(const MCJavaManifest &manifest) const
{
    for (const auto &[path, file] : manifest.files.asKeyValueRange()) {
        // Called for its refusal of a path that leads outside; the result isn't needed.
        Files::join(m_path, path);
        // The number of slashes is how many folders deep the link lies: 2 for
        // "lib/server/libjvm.so".
        if (isLink(file) && !Files::linkStaysInside(*file.target, path.count('/')))
            refuseLink(path);
    }
}

void RuntimeFolder::link(const QString &relativePath, const QString &target) const
{
    // Behind another link it would lie less deep than its path says, and its ".." could climb out after all.
    const QString path = Files::join(m_path, relativePath);
    // Walks up from the link's parent to the runtime's own folder: for "a/b/c" it looks at "a/b",
    // then at "a".
    for (QString folder = QFileInfo(path).path(); folder.size() > m_path.size(); folder = QFileInfo(folder).path()) {
        if (QFileInfo(folder).isSymLink())
            refuseLink(relativePath);
    }

    // A symlink can't be created over an existing entry, such as the one from an earlier
    // installation.
    Files::remove(path);
    Files::makeFolder(QFileInfo(path).path());
    std::error_code code;
    std::filesystem::create_symlink(target.toStdString(), QFile(path).filesystemFileName(), code);
    if (code)
        throw FileError("create", path, code);
}
