#pragma once

#include "core/Clock.h"
#include "platform/Pid.h"

/// anti-afk.log, where the user can see what happened while they were away. An entry that can't be written is lost.
class AntiAFKLog {
public:
    AntiAFKLog(QString folder, const Clock &clock);

    void note(platform::Pid pid, const QString &text) const;

private:
    QString m_folder;
    const Clock &m_clock;
};
