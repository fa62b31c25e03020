#include "nomanssky/NMSFiles.h"

#include "core/Files.h"

#include <QDir>
#include <QScopeGuard>

namespace {

/// The copy keeps the file's date, which is how a player tells one save from another.
void copy(const QString &from, const QString &to)
{
    const auto bytes = Files::read(from);
    if (!bytes)
        throw FileError("read", from, std::make_error_code(std::errc::no_such_file_or_directory));
    Files::replace(to, *bytes);
    if (QFile file(to); file.open(QIODevice::ReadOnly))
        file.setFileTime(QFileInfo(from).lastModified(), QFile::FileModificationTime);
}

/// One file on its way into a folder. Both helpers lie beside the target, so that a rename is all that remains.
struct Replacement {
    Replacement(const QString &source, const QString &folder)
        : source(source)
        , target(folder + '/' + QFileInfo(source).fileName())
        , staged(folder + "/.oryn-new-" + QFileInfo(source).fileName())
        , previous(folder + "/.oryn-old-" + QFileInfo(source).fileName())
    {
    }

    void stage()
    {
        try {
            copy(source, staged);
            hadPrevious = QFileInfo(target).isFile();
            if (hadPrevious)
                copy(target, previous);
        } catch (const FileError &error) {
            throw FileError("copy", source, error.code);
        }
    }

    void commit() const
    {
        try {
            Files::rename(staged, target);
        } catch (const FileError &error) {
            throw FileError("replace", target, error.code);
        }
    }

    void undo() const
    {
        if (hadPrevious)
            Files::rename(previous, target);
        else
            Files::remove(target);
    }

    QString source;
    QString target;
    QString staged;
    QString previous;
    bool hadPrevious = false;
};

} // namespace

QStringList NMSFiles::matching(const QString &folder, const QString &wildcard)
{
    QStringList paths;
    const auto anything = QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::CaseSensitive;
    for (const QString &name : QDir(folder).entryList({wildcard}, anything, QDir::Name))
        paths << folder + '/' + name;
    return paths;
}

void NMSFiles::copyTogether(const QStringList &files, const QString &folder)
{
    QList<Replacement> replacements;
    const auto tidy = qScopeGuard([&] {
        for (const Replacement &replacement : std::as_const(replacements)) {
            QFile::remove(replacement.staged);
            QFile::remove(replacement.previous);
        }
    });
    for (const QString &file : files)
        replacements.emplaceBack(file, folder).stage();

    // The game checks a save against its companion, so half a pair is as bad as none.
    qsizetype committed = 0;
    try {
        for (; committed < replacements.size(); ++committed)
            replacements[committed].commit();
    } catch (const FileError &) {
        while (committed > 0)
            replacements[--committed].undo();
        throw;
    }
}
