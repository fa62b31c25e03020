#include "core/DataFile.h"

#include "core/Files.h"
#include "core/Log.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

DataFile::DataFile(QString path, Style style, SaveFailures *failures, qint64 largest)
    : m_path(std::move(path))
    , m_style(style)
    , m_failures(failures)
    , m_largest(largest)
{
}

void DataFile::refuseAnotherFolder()
{
    // A folder moved away, or removed, while Oryn ran may have another in its place by now, maybe another Oryn's: what
    // this one holds belongs with the first. Oryn keeps its data folder open, so a folder made in its place or in the
    // place of one inside it is told apart.
    const QList<Files::FolderId> now = Files::folderIds(QFileInfo(m_path).path());
    if (!m_folders.isEmpty() && !now.isEmpty() && now != m_folders)
        throw Error(u"Couldn't save %1: its folder was moved or replaced while Oryn ran. Restart Oryn to use it."_s.arg(
            QFileInfo(m_path).fileName()));
    if (m_folders.isEmpty())
        m_folders = now;
}

void DataFile::read(const std::function<void(const StrictJson &)> &decode)
{
    if (m_folders.isEmpty())
        m_folders = Files::folderIds(QFileInfo(m_path).path());
    m_holdsUnreadableData = false;
    try {
        if (const auto bytes = Files::read(m_path, m_largest))
            decode(StrictJson::parse(*bytes));
    } catch (const Error &error) {
        const auto keptAs = quarantine();
        m_holdsUnreadableData = !keptAs;
        Log::data.error(u"%1 unreadable (%2); kept as %3"_s.arg(QFileInfo(m_path).fileName(), errorText(error),
                                                                keptAs.value_or("-")));
    }
}

std::optional<QString> DataFile::quarantine() const
{
    const QFileInfo file(m_path);
    const QString stem = file.completeBaseName() + ".unreadable-" + QString::number(QDateTime::currentSecsSinceEpoch());
    const QString place = Files::firstFreeName(file.dir().filePath(stem), &Files::exists, '.' + file.suffix());
    try {
        Files::rename(m_path, place);
        return QFileInfo(place).fileName();
    } catch (const FileError &) {
        return std::nullopt;
    }
}

bool DataFile::save(const QJsonValue &value)
{
    try {
        saveOrThrow(value);
        return true;
    } catch (const Error &error) {
        if (m_failures)
            m_failures->report(errorText(error));
        return false;
    }
}

void DataFile::saveOrThrow(const QJsonValue &value)
{
    try {
        refuseAnotherFolder();
        if (m_holdsUnreadableData && Files::exists(m_path) && !quarantine())
            throw Error(u"Couldn't save %1, because the unreadable file in its place couldn't be moved aside."_s.arg(
                QFileInfo(m_path).fileName()));
        m_holdsUnreadableData = false;
        const QJsonDocument document =
            value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
        QByteArray bytes =
            document.toJson(m_style == Style::Compact ? QJsonDocument::Compact : QJsonDocument::Indented);
        // JSON has slashes only inside its texts, and a backslash there is already written as two.
        if (m_style == Style::PrettyEscapingSlashes)
            bytes.replace("/", "\\/");
        Files::replace(m_path, bytes);
    } catch (const Error &error) {
        Log::data.error(u"Saving %1 failed: %2"_s.arg(QFileInfo(m_path).fileName(), errorText(error)));
        throw;
    }
}
