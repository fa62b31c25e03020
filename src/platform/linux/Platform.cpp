/*
 * Assembles the Linux implementations of the platform's services into one value that owns them.
 * The workspace is added last because it is built from two of the others.
 */
#include "platform/Platform.h"

#include "platform/linux/Keyring.h"
#include "platform/linux/LinuxWorkspace.h"
#include "platform/linux/ProcessTable.h"
#include "platform/linux/XInput.h"
#include "platform/linux/XWindows.h"
#include "platform/linux/XdgDesktop.h"

namespace platform {

namespace {

/// Nothing here can check Apple's signatures, and what can't be checked isn't trusted.
class NoCodeSignature : public CodeSignature {
public:
    bool isSignedBy(const QString &, const Publisher &) const override { return false; }
};

} // namespace

Platform makeNative()
{
    Platform platform{
        .system = System::current(),
        .secrets = std::make_unique<Keyring>(),
        .codeSignature = std::make_unique<NoCodeSignature>(),
        .processes = std::make_unique<ProcessTable>(),
        .windows = std::make_unique<XWindows>(),
        .input = std::make_unique<XInput>(),
        .desktop = std::make_unique<XdgDesktop>(),
    };
    // The workspace keeps a reference to the windows object, which must therefore outlive it.
    // Moving the `Platform` is no problem, as the object itself stays where it is on the heap.
    platform.workspace = std::make_unique<LinuxWorkspace>(platform.system, *platform.windows);
    return platform;
}

} // namespace platform
