#include "roblox/live/AntiAFKLog.h"

#include "core/Stored.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 largestSize = 256'000;

} // namespace

AntiAFKLog::AntiAFKLog(QString folder, const Clock &clock)
    : m_folder(std::move(folder))
    , m_clock(clock)
{
}

void AntiAFKLog::note(platform::Pid pid, const QString &text) const
{
    QDir().mkpath(m_folder);
    QFile file(m_folder + "/anti-afk.log");
    if (file.size() > largestSize)
        file.remove();
    if (file.open(QIODevice::Append))
        file.write(u"%1 pid %2: %3\n"_s.arg(Stored::isoText(m_clock.now()), QString::number(pid), text).toUtf8());
}
