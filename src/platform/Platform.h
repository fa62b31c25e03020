#pragma once

#include "platform/CodeSignature.h"
#include "platform/Desktop.h"
#include "platform/Input.h"
#include "platform/Processes.h"
#include "platform/SecretStore.h"
#include "platform/System.h"
#include "platform/Windows.h"
#include "platform/Workspace.h"

#include <memory>

namespace platform {

/// One of each interface. A member may use those above it, so replace one only before anything holds a reference.
struct Platform {
    System system;
    std::unique_ptr<SecretStore> secrets;
    std::unique_ptr<CodeSignature> codeSignature;
    std::unique_ptr<Processes> processes;
    std::unique_ptr<Windows> windows;
    std::unique_ptr<Input> input;
    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<Workspace> workspace;
};

/// Cheap: nothing connects to a display or a bus, or looks at a process, before it is asked to. Main thread only.
Platform makeNative();

} // namespace platform
