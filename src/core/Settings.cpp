#include "core/Settings.h"

#include "core/Log.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <system_error>

using namespace Qt::StringLiterals;

Settings::Settings()
    : Settings(
          platform::openSettings([](const QString &path, const QString &reason, const std::optional<QString> &keptAs) {
              Log::data.error(
                  u"%1 unreadable (%2); kept as %3"_s.arg(QFileInfo(path).fileName(), reason, keptAs.value_or("-")));
          }))
{
}

Settings::Settings(std::unique_ptr<QSettings> storage)
    : m_storage(std::move(storage))
{
}

bool Settings::flag(const QString &key, bool fallback) const
{
    const QString stored = m_storage->value(key).toString();
    if (stored == "true" || stored == "1")
        return true;
    return stored != "false" && stored != "0" && fallback;
}

int Settings::integer(const QString &key, int fallback) const
{
    bool ok = false;
    const int stored = m_storage->value(key).toInt(&ok);
    return ok ? stored : fallback;
}

QString Settings::text(const QString &key, const QString &fallback) const
{
    const QVariant stored = m_storage->value(key);
    return stored.typeId() == QMetaType::QString ? stored.toString() : fallback;
}

QMap<QString, QString> Settings::textMap(const QString &key) const
{
    const QVariantMap stored = m_storage->value(key).toMap();
    QMap<QString, QString> texts;
    for (const auto &[name, value] : stored.asKeyValueRange()) {
        if (value.typeId() != QMetaType::QString)
            return {};
        texts.insert(name, value.toString());
    }
    return texts;
}

void Settings::set(const QString &key, const QVariant &value)
{
    // The status keeps the first error met since the start, so only after an earlier one does it take a second look
    // to tell whether this value was stored.
    const bool failedBefore = m_storage->status() != QSettings::NoError;
    m_storage->setValue(key, value);
    m_storage->sync();
    if (m_storage->status() == QSettings::NoError || (failedBefore && isStored()))
        return;
    Log::data.error(u"Saving the setting %1 failed"_s.arg(key));
    const QString file = QFileInfo(m_storage->fileName()).fileName();
    const QString reason = whyUnwritable();
    m_failures.report(reason.isEmpty() ? u"Couldn't save %1."_s.arg(file)
                                       : u"Couldn't save %1 (%2)."_s.arg(file, reason));
}

bool Settings::isStored() const
{
    // Such as a file that was unreadable at the start and has since been written afresh. A new reader has a status of
    // its own, and its first sync writes whatever is still unsaved. Where the settings live in the system's preferences
    // store, as on a Mac, the reader shares nothing unsaved, so it is asked only once a first failure was told.
    const QSettings reader(m_storage->fileName(), m_storage->format());
    return reader.status() == QSettings::NoError;
}

QString Settings::whyUnwritable() const
{
    // The settings don't keep the system's reason, and what they do after a failure hides it. Opening the file itself,
    // which changes nothing in it, meets a reason of its own place, such as a folder standing there; a trial write
    // beside it, which is never put in place, meets one of the folder or the disk.
    const auto reason = [](int code) {
        return code == 0 ? QString() : QString::fromStdString(std::generic_category().message(code));
    };
    QFile place(m_storage->fileName());
    errno = 0;
    if (!place.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly) && errno != 0
        && errno != ENOENT)
        return reason(errno);
    place.close();

    QSaveFile trial(m_storage->fileName());
    errno = 0;
    const QByteArray block(4096, '\n');
    if (trial.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && trial.write(block) == block.size())
        return {};
    return reason(errno);
}
