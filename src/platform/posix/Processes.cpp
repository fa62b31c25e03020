#include "platform/Processes.h"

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

void Processes::terminate(Pid pid)
{
    send(pid, SIGTERM);
}

void Processes::kill(Pid pid)
{
    send(pid, SIGKILL);
}

} // namespace platform
