#include "core/Log.h"

#include "core/Error.h"
#include "core/Version.h"

#include <QMutex>

using namespace Qt::StringLiterals;

namespace {

constexpr QByteArrayView categoryPrefix = "com.tov.launcher.";
/// Oryn may run for weeks; beyond this many entries the oldest go.
constexpr size_t keptEntries = 20'000;

// Qt's message handler is a plain function, so it can find the store only here.
QBasicMutex storeMutex;
LogStore *installedStore = nullptr;
QtMessageHandler otherMessages = nullptr;

LogEntry::Level levelOf(QtMsgType type)
{
    if (type == QtDebugMsg)
        return LogEntry::Level::Info;
    return type == QtInfoMsg ? LogEntry::Level::Notice : LogEntry::Level::Error;
}

/// Goes straight to the message handler: a system-wide rule that hides debug output must not thin out the export.
void write(QtMsgType type, const char *category, const QString &message)
{
    qt_message_output(type, QMessageLogContext(nullptr, 0, nullptr, category), withNulsShown(message));
}

} // namespace

void Logger::info(const QString &message) const
{
    write(QtDebugMsg, m_category, message);
}

void Logger::notice(const QString &message) const
{
    write(QtInfoMsg, m_category, message);
}

void Logger::error(const QString &message) const
{
    write(QtCriticalMsg, m_category, message);
}

LogStore::LogStore(Sink sink)
    : m_sink(std::move(sink))
{
    const QMutexLocker lock(&storeMutex);
    Q_ASSERT(!installedStore);
    installedStore = this;
    otherMessages = qInstallMessageHandler(&LogStore::handle);
}

LogStore::~LogStore()
{
    const QMutexLocker lock(&storeMutex);
    qInstallMessageHandler(otherMessages);
    installedStore = nullptr;
}

void LogStore::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArrayView category(context.category);
    if (!category.startsWith(categoryPrefix)) {
        otherMessages(type, context, message);
        return;
    }

    const LogEntry entry{.time = QDateTime::currentDateTimeUtc(),
                         .level = levelOf(type),
                         .category = QString::fromUtf8(category.sliced(categoryPrefix.size())),
                         .message = message};
    const QMutexLocker lock(&storeMutex);
    if (!installedStore)
        return;
    auto &entries = installedStore->m_entries;
    entries.push_back(entry);
    if (entries.size() > keptEntries)
        entries.pop_front();
    if (installedStore->m_sink)
        installedStore->m_sink(entry);
}

QList<LogEntry> LogStore::entries() const
{
    const QMutexLocker lock(&storeMutex);
    return {m_entries.begin(), m_entries.end()};
}

QString LogStore::exportText(const QString &system, const std::optional<QString> &robloxVersion) const
{
    QStringList lines{u"Oryn %1 (%2)"_s.arg(Version::name, Version::build), system,
                      "Roblox " + robloxVersion.value_or("not installed"), ""};
    for (const LogEntry &entry : entries())
        lines << u"%1 [%2] %3"_s.arg(entry.time.toString(Qt::ISODateWithMs), entry.category, entry.message);
    return lines.join('\n');
}
