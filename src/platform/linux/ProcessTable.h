#pragma once

#include "platform/Processes.h"

namespace platform {

/// Reads /proc.
class ProcessTable : public Processes {
public:
    std::optional<QDateTime> startTime(Pid pid) const override;
    QStringList openFiles(Pid pid) const override;
    QHash<Pid, QString> workingFolders() const override;
    void setBackground(Pid pid, bool background) override;

    QList<Pid> all() const;
    /// Empty for a process that has ended or isn't ours to look at.
    QString executable(Pid pid) const;
    /// The first word of its command line.
    QString programName(Pid pid) const;
    std::optional<QString> environmentValue(Pid pid, const QByteArray &name) const;
};

} // namespace platform
