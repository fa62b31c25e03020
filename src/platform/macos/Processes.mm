#include "platform/macos/Mac.h"

#include <QFile>
#include <libproc.h>
#include <sys/proc.h>
#include <sys/resource.h>
#include <sys/sysctl.h>
#include <vector>

namespace platform::mac {

namespace {

class ProcessTable : public Processes {
public:
    std::optional<QDateTime> startTime(Pid pid) const override
    {
        int name[] = {CTL_KERN, KERN_PROC, KERN_PROC_PID, pid};
        kinfo_proc info{};
        size_t size = sizeof info;
        // For an unknown id the call succeeds with a size of zero.
        if (pid <= 0 || sysctl(name, 4, &info, &size, nullptr, 0) != 0 || size == 0 || info.kp_proc.p_stat == SZOMB)
            return std::nullopt;
        const timeval start = info.kp_proc.p_starttime;
        return QDateTime::fromMSecsSinceEpoch(qint64(start.tv_sec) * 1000 + start.tv_usec / 1000).toUTC();
    }

    QStringList openFiles(Pid pid) const override
    {
        const int needed = proc_pidinfo(pid, PROC_PIDLISTFDS, 0, nullptr, 0);
        if (needed <= 0)
            return {};
        std::vector<proc_fdinfo> descriptors(size_t(needed) / sizeof(proc_fdinfo));
        const int filled =
            proc_pidinfo(pid, PROC_PIDLISTFDS, 0, descriptors.data(), int(descriptors.size() * sizeof(proc_fdinfo)));
        descriptors.resize(filled > 0 ? size_t(filled) / sizeof(proc_fdinfo) : 0);

        QStringList files;
        for (const proc_fdinfo &descriptor : descriptors) {
            vnode_fdinfowithpath file{};
            if (descriptor.proc_fdtype == PROX_FDTYPE_VNODE
                && proc_pidfdinfo(pid, descriptor.proc_fd, PROC_PIDFDVNODEPATHINFO, &file, sizeof file)
                       == int(sizeof file))
                files << QFile::decodeName(file.pvip.vip_path);
        }
        return files;
    }

    void setBackground(Pid pid, bool background) override
    {
        // Zero would mean Oryn itself.
        if (pid > 0)
            setpriority(PRIO_DARWIN_PROCESS, id_t(pid), background ? PRIO_DARWIN_BG : 0);
    }
};

} // namespace

std::unique_ptr<Processes> makeProcesses()
{
    return std::make_unique<ProcessTable>();
}

} // namespace platform::mac
