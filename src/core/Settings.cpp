#include "core/Settings.h"

#include "core/Log.h"

using namespace Qt::StringLiterals;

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
    m_storage->setValue(key, value);
    m_storage->sync();
    if (m_storage->status() != QSettings::NoError)
        Log::data.error(u"Saving the setting %1 failed"_s.arg(key));
}
