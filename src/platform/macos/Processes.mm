#include "platform/macos/Mac.h"

#include <QFile>
#include <libproc.h>
#include <sys/proc.h>
#include <sys/resource.h>
#include <sys/sysctl.h>
#include <unistd.h>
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

    QHash<Pid, QString> workingFolders() const override
    {
        // The user's own processes are the only ones that the system describes to us, and the only ones that can be
        // games that Oryn started.
        const uid_t user = geteuid();
        const int needed = proc_listpids(PROC_UID_ONLY, user, nullptr, 0);
        if (needed <= 0)
            return {};
        // Room for processes that start between the two calls.
        std::vector<pid_t> pids(size_t(needed) / sizeof(pid_t) + 64);
        const int filled = proc_listpids(PROC_UID_ONLY, user, pids.data(), int(pids.size() * sizeof(pid_t)));
        pids.resize(filled > 0 ? size_t(filled) / sizeof(pid_t) : 0);

        QHash<Pid, QString> folders;
        for (const pid_t pid : pids) {
            // A process that ends meanwhile answers with less than the whole record, or not at all.
            proc_vnodepathinfo paths{};
            if (pid > 0 && proc_pidinfo(pid, PROC_PIDVNODEPATHINFO, 0, &paths, sizeof paths) == int(sizeof paths)
                && paths.pvi_cdir.vip_path[0] == '/')
                folders.insert(pid, QFile::decodeName(paths.pvi_cdir.vip_path));
        }
        return folders;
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
