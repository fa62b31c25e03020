#include "platform/Platform.h"

#include "platform/macos/Mac.h"

#include <stdexcept>

namespace platform {

void mac::waitFor(void (^start)(Completion))
{
    dispatch_semaphore_t done = dispatch_semaphore_create(0);
    __block NSError *failure = nil;
    start(^(NSError *error) {
        failure = error;
        dispatch_semaphore_signal(done);
    });
    dispatch_semaphore_wait(done, DISPATCH_TIME_FOREVER);
    if (failure)
        throw std::runtime_error(QString::fromNSString(failure.localizedDescription).toStdString());
}

Platform makeNative()
{
    return {
        .system = System::current(),
        .secrets = mac::makeKeychain(),
        .codeSignature = mac::makeCodeSignature(),
        .processes = mac::makeProcesses(),
        .windows = mac::makeWindows(),
        .input = mac::makeInput(),
        .desktop = mac::makeDesktop(),
        .workspace = mac::makeWorkspace(),
    };
}

} // namespace platform
