/*
 * Keeps the folder and name chosen for a text file and lists the folder's subfolders. A suggested
 * file and a step into a subfolder both lead to one coroutine, which shows the new folder first
 * and its subfolders once the background listing returns.
 */
#include "views/shell/SavePanelModel.h"

#include "core/Async.h"
#include "core/Files.h"

#include <QDir>
#include <QUrl>

QString SavePanelModel::fileName() const
{
    // Case is ignored: "Notes.TXT" stays as it is, while "notes.md" becomes "notes.md.txt".
    return m_name.endsWith(".txt", Qt::CaseInsensitive) ? m_name : m_name + ".txt";
}

QUrl SavePanelModel::file() const
{
    return QUrl::fromLocalFile(QDir(m_folder).filePath(fileName()));
}

bool SavePanelModel::canSave() const
{
    // Tests the name as typed, so that an empty one isn't hidden behind the added ".txt".
    return Files::isPlainName(m_name);
}

void SavePanelModel::suggest(const QUrl &file)
{
    const QFileInfo info(file.toLocalFile());
    m_name = info.fileName();
    // The name is set before this, because the `changed` that show() emits announces it as well.
    detach(show(info.path(), m_listing.next()));
}

void SavePanelModel::enter(const QString &subfolder)
{
    // cleanPath resolves "..", so going there from "/a/b" gives "/a".
    detach(show(QDir::cleanPath(m_folder + '/' + subfolder), m_listing.next()));
}

bool SavePanelModel::fileExists() const
{
    return Files::exists(file().toLocalFile());
}

Task<> SavePanelModel::show(QString folder, CancelToken cancel)
{
    const auto list = [folder] { return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot); };
    m_folder = folder;
    // Cleared before the wait, or the old folder's entries could be entered under the new path.
    m_subfolders.clear();
    emit changed();
    emit subfoldersChanged();
    m_subfolders = co_await inBackground(list, cancel);
    emit subfoldersChanged();
}
