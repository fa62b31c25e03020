#include "platform/Processes.h"

#include <QFileInfo>
#include <csignal>

namespace platform {

namespace {

void send(Pid pid, int signal)
{
    // Zero and negative ids address whole process groups.
    if (pid > 0)
        ::kill(pid, signal);
}

} // namespace

QList<Pid> Processes::workingIn(const QString &folder) const
{
    // The system names a working folder by its canonical path, so a link on the way to `folder` mustn't hide it. Nor
    // may an empty path, which every folder would start with.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        return {};
    const QString inside = canonical.endsWith('/') ? canonical : canonical + '/';
    QList<Pid> pids;
    for (const auto &[pid, working] : workingFolders().asKeyValueRange()) {
        if (working == canonical || working.startsWith(inside))
            pids << pid;
    }
    return pids;
}

void Processes::terminate(Pid pid)
{
    send(pid, SIGTERM);
}

void Processes::kill(Pid pid)
{
    send(pid, SIGKILL);
}

} // namespace platform
